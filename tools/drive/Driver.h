#pragma once

#include "app/App.h"
#include "drive/Trail.h"

#include <QJsonArray>

#include <functional>
#include <stdexcept>

class QPointingDevice;

namespace velk::drive {

struct DriveError : std::runtime_error {
    explicit DriveError(const QString& why) : runtime_error(why.toStdString()) {}
};

/// Returns once `window` has been through a frame's animations and layouts, or after `patience` milliseconds.
void awaitFrame(QQuickWindow& window, int patience);
/// Presses at `from`, moves to `to` over ten frames and lets go: a flick, when the list under it scrolls.
void drag(QQuickWindow& window, QPoint from, QPoint to, int patience);

struct Options {
    QString apiUrl;
    QString dataFolder;
    QSize size = App::phoneSize;
    /// Empty keeps the stored language.
    QString locale;
    QString firstScene = SceneNames::DEMARRAGE;
    /// How long a command waits for what it needs, in milliseconds.
    int patience = 5000;
    /// Runs before each start of the app, to provide played devices.
    std::function<void()> prepare;
    /// Run for each action of the user's (a tap, a gesture, keys, a scene opened or a return to the app):
    /// the first as it begins, the second once what it acts on is there.
    std::function<void()> beforeAction;
    std::function<void()> onAction;
};

/// The real app under real pointer and key events. A `name` is an object name or a path "A/B", searched from
/// the top scene down, scrolled into view and waited for. What cannot be done throws DriveError.
class Driver {
public:
    Options options;

    Driver();
    virtual ~Driver();

    /// Starts the app with `options`; when it runs already, quits it first.
    void launch();
    void quit();
    bool running() const { return m_app != nullptr; }
    QQuickWindow& window() const { return m_app->window(); }

    /// Waits for a scene to be open.
    void wait(const QString& scene);
    QStringList openScenes();
    void open(const QString& scene);
    void add(const QString& scene);

    void tap(const QString& name);
    void tapAt(QPoint point);
    void hold(const QString& name, double seconds);
    /// Replaces a field's text, key by key. The field keeps the focus.
    void type(const QString& name, const QString& text);
    void typeKeys(const QString& text);
    void press(QKeyCombination key);
    void choose(const QString& name, int index);
    void drag(QPoint from, QPoint to);
    /// Two fingers, centred in the window, spread by `factor` while they turn clockwise by `degrees`.
    void pinch(double factor, double degrees = 0);

    /// The object's text; for one that has none, the texts inside it joined by " | ".
    QString text(const QString& name);
    /// Whether it is shown now.
    bool shown(const QString& name);
    QQuickItem* item(const QString& name);
    /// Every named item shown, from the top scene down: its name, where it is laid out and its text.
    QJsonArray tree();

    /// The file that the gallery answers with, to the open request or else to the next one.
    void pick(const QString& file);
    /// The files handed to the share sheet so far.
    QStringList sharedFiles() const;
    /// The links opened in the browser so far.
    QStringList openedLinks() const;
    /// Sends the app to the background and brings it back.
    void resume();
    void sleep(double seconds);
    /// Waits until no request is in flight and no scene is changing.
    void idle();
    /// Runs the app until `condition` holds; `what` names it in the error.
    void waitUntil(const QString& what, const std::function<bool()>& condition);
    QImage screenshot();
    void shot(const QString& file);

private:
    /// One action of the user's, which may be made of others.
    class Action {
    public:
        explicit Action(Driver& driver);
        ~Action() { --m_driver.m_acting; }
        Q_DISABLE_COPY_MOVE(Action)

    private:
        Driver& m_driver;
    };

    /// What acts on the app calls this first.
    void acting(Trail::Step step = Trail::Input);
    void drawFrame() { awaitFrame(window(), options.patience); }
    void settle();
    QPoint reach(const QString& name);

    /// Before the app, which may still change scenes as it ends.
    Trail m_trail;
    std::unique_ptr<App> m_app;
    std::unique_ptr<QPointingDevice> m_touchScreen;
    int m_acting = 0;
    bool m_acted = false;
};

} // namespace velk::drive
