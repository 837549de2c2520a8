#pragma once

#include <QPointer>
#include <QQuickItem>

#include <deque>
#include <memory>

class QQmlComponent;
class QQmlEngine;

namespace velk {

class Screen;

/// The stack of open scenes. Changes are made once the current event has been handled, in the order asked.
class Scenes : public QObject {
    Q_OBJECT

public:
    using Factory = std::unique_ptr<Screen> (*)();

    Scenes();
    ~Scenes() override;

    static void define(const QString& name, const QString& qmlFile, Factory factory);
    static QStringList defined();

    /// Scenes open as children of `stage`. Without a stage (no window), only their names are tracked.
    void setStage(QQuickItem* stage) { m_stage = stage; }

    /// Starts compiling a scene's file, and the files it uses, beside the main thread, so that its first
    /// opening finds them ready.
    void prepare(const QString& name, QQmlEngine& engine);
    /// Replaces every open scene.
    void load(const QString& name);
    /// Opens a scene on top of the others, unless it is open by then.
    void add(const QString& name);
    /// Does nothing for a scene that is not open.
    void unload(const QString& name);
    /// Closes everything at once; for shutting down.
    void closeAll();
    /// Has every open scene make its texts again, in the language that they have changed to.
    void retranslate();

    bool isLoaded(const QString& name) const { return names().contains(name); }
    /// The base scene.
    QString active() const { return names().value(0); }
    /// From the base up.
    QStringList names() const;
    /// True while a scene is being made, too: it shows once whole.
    bool changesPending() const { return !m_changes.empty(); }

    /// The topmost controller that is a T (a controller class or an interface) and, when a name is given,
    /// bears that object name.
    template <class T>
    T* find(const QString& objectName = {}) const
    {
        for (QObject* controller : controllersFromTop(objectName)) {
            if (T* found = dynamic_cast<T*>(controller))
                return found;
        }
        return nullptr;
    }

    /// The first shown object with this name or path, from the top scene down.
    QQuickItem* findObject(const QString& path) const;
    QList<QQuickItem*> rootsFromTop() const;

Q_SIGNALS:
    void changed();

private:
    struct Open;
    struct Change {
        enum Kind { Load, Add, Unload } kind;
        QString name;
    };

    class Making;
    class Pacer;

    void ask(Change change);
    void applyChanges();
    /// False while the change's scene is still being made.
    bool apply(const Change& change);
    bool open(const Change& change);
    void made();
    void show(Open scene, Change::Kind kind);
    /// The file's component, compiled beside the main thread the first time it is asked for.
    QQmlComponent* componentOf(const QString& qmlFile, QQmlEngine& engine);
    void close(size_t position);
    void giveInputToTop();
    QList<QObject*> controllersFromTop(const QString& objectName) const;

    QPointer<QQuickItem> m_stage;
    std::vector<Open> m_open;
    std::deque<Change> m_changes;
    /// Set while the file of the first change's scene compiles.
    QMetaObject::Connection m_compiled;
    std::unique_ptr<Making> m_making;
    std::unique_ptr<Pacer> m_pacer;
    /// Holds a scene out of sight while it is made; the stage owns it.
    QPointer<QQuickItem> m_shelf;
    QHash<QString, QPointer<QQmlComponent>> m_components;
};

Scenes& scenes();

} // namespace velk
