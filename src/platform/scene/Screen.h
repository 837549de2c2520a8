#pragma once

#include "platform/async/Routine.h"
#include "platform/scene/Handles.h"
#include "platform/scene/Scenes.h"

#include <QtQml/qqmlregistration.h>

namespace velk {

/// The controller of one scene. It holds the scene's behaviour; the QML file holds layout and look.
/// It lives as long as its scene, and so do the routines and continuations that it owns.
class Screen : public QObject {
    Q_OBJECT

public:
    /// `name` is the object name under which other code finds this controller.
    explicit Screen(const QString& name = {});

    const QString& sceneName() const { return m_sceneName; }
    QQuickItem* root() const { return m_root; }

protected:
    /// The scene has opened and every handle is bound.
    virtual void start() {}
    /// The scene is about to close; its objects still exist.
    virtual void stop() {}
    /// The texts have changed language, and the handles have made theirs again: here a screen makes the
    /// rest anew, such as the texts of a 3-D scene or of rows that keep them.
    virtual void retranslate() {}

    void unloadScene() const;

private:
    friend class Scenes;
    friend class ui::Object;

    /// Returns the names that the scene lacks.
    QStringList bind(const QString& sceneName, QQuickItem* root);
    /// Binds the handles on content that its host has just made.
    Q_SLOT void bindDeferred();
    void followLanguage();

    QString m_sceneName;
    QPointer<QQuickItem> m_root;
    std::vector<ui::Object*> m_handles;
};

/// Declared once in a controller's source file, it makes the scene known under `name`.
/// `qmlFile` is the path below src/.
template <std::derived_from<Screen> Controller>
struct SceneRegistration {
    SceneRegistration(const char* name, const char* qmlFile)
    {
        Scenes::define(name, qmlFile,
                       []() -> std::unique_ptr<Screen> { return std::make_unique<Controller>(); });
    }
};

} // namespace velk
