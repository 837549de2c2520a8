#include "platform/scene/Scenes.h"

#include "platform/scene/ItemSearch.h"
#include "platform/scene/Screen.h"
#include "platform/service/Service.h"

#include <QQmlComponent>

#include <ranges>

namespace velk {
namespace {

struct Definition {
    QString qmlFile;
    Scenes::Factory factory = nullptr;
};

QMap<QString, Definition>& definitions()
{
    static QMap<QString, Definition> all;
    return all;
}

QUrl urlOf(const QString& qmlFile)
{
    return QUrl("qrc:/qt/qml/velkcup/" + qmlFile);
}

} // namespace

struct Scenes::Open {
    QString name;
    std::unique_ptr<Screen> controller;
    /// Declared last so that it dies first: its bindings read the controller.
    std::unique_ptr<QQuickItem> root;
};

Scenes::Scenes() = default;
Scenes::~Scenes() = default;

void Scenes::define(const QString& name, const QString& qmlFile, Factory factory)
{
    Q_ASSERT_X(!definitions().contains(name), "two scenes share a name", qPrintable(name));
    definitions().insert(name, {qmlFile, factory});
}

QStringList Scenes::defined()
{
    return definitions().keys();
}

void Scenes::prepare(const QString& name, QQmlEngine& engine)
{
    const QString qmlFile = definitions().value(name).qmlFile;
    if (qmlFile.isEmpty())
        return;
    if (QPointer<QQmlComponent>& component = m_components[qmlFile]; !component)
        component = new QQmlComponent(&engine, urlOf(qmlFile), QQmlComponent::Asynchronous, &engine);
}

void Scenes::load(const QString& name)
{
    ask({Change::Load, name});
}

void Scenes::add(const QString& name)
{
    ask({Change::Add, name});
}

void Scenes::unload(const QString& name)
{
    ask({Change::Unload, name});
}

void Scenes::closeAll()
{
    while (!m_open.empty())
        close(m_open.size() - 1);
}

QStringList Scenes::names() const
{
    QStringList names;
    for (const Open& scene : m_open)
        names << scene.name;
    return names;
}

QQuickItem* Scenes::findObject(const QString& path) const
{
    for (const QQuickItem* root : rootsFromTop()) {
        if (QQuickItem* found = findItem(root, path, Look::Shown))
            return found;
    }
    return nullptr;
}

QList<QQuickItem*> Scenes::rootsFromTop() const
{
    QList<QQuickItem*> roots;
    for (const Open& scene : m_open | std::views::reverse) {
        if (scene.root)
            roots << scene.root.get();
    }
    return roots;
}

QList<QObject*> Scenes::controllersFromTop(const QString& objectName) const
{
    QList<QObject*> controllers;
    for (const Open& scene : m_open | std::views::reverse) {
        if (scene.controller && (objectName.isEmpty() || scene.controller->objectName() == objectName))
            controllers << scene.controller.get();
    }
    return controllers;
}

void Scenes::ask(Change change)
{
    m_changes.push_back(std::move(change));
    if (m_changes.size() == 1)
        QMetaObject::invokeMethod(this, &Scenes::applyChanges, Qt::QueuedConnection);
}

void Scenes::applyChanges()
{
    // A change stays queued while it is applied, so that those it causes join this same pass.
    for (; !m_changes.empty(); m_changes.pop_front())
        apply(m_changes.front());
    giveInputToTop();
    Q_EMIT changed();
}

void Scenes::apply(const Change& change)
{
    const qsizetype position = names().indexOf(change.name);
    if (change.kind == Change::Unload) {
        if (position >= 0)
            close(position);
    } else if (m_stage && !definitions().contains(change.name)) {
        qWarning("There is no scene %s", qPrintable(change.name));
    } else if (change.kind == Change::Load) {
        closeAll();
        open(change.name);
    } else if (position < 0) {
        open(change.name);
    }
}

void Scenes::open(const QString& name)
{
    if (!m_stage) {
        m_open.push_back({name});
        return;
    }
    const Definition definition = definitions().value(name);
    Open scene{name, definition.factory()};
    Screen* controller = scene.controller.get();
    scene.root = createRoot(definition.qmlFile, controller);
    if (!scene.root)
        return;
    if (const QStringList missing = controller->bind(name, scene.root.get()); !missing.isEmpty()) {
        qCritical("Scene %s lacks the objects %s", qPrintable(name), qPrintable(missing.join(", ")));
        return;
    }
    m_open.push_back(std::move(scene));
    giveInputToTop();
    controller->start();
}

std::unique_ptr<QQuickItem> Scenes::createRoot(const QString& qmlFile, Screen* controller)
{
    QPointer<QQmlComponent>& component = m_components[qmlFile];
    // A new component of a file that is still compiling waits for it.
    if (QQmlEngine* engine = qmlEngine(m_stage); !component || component->isLoading())
        delete std::exchange(component, new QQmlComponent(engine, urlOf(qmlFile), engine));

    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    const QVariantMap properties{{"controller", QVariant::fromValue(controller)},
                                 {"parent", QVariant::fromValue(m_stage.get())}};
    std::unique_ptr<QQuickItem> root;
    if (component->isReady())
        root.reset(qobject_cast<QQuickItem*>(component->createWithInitialProperties(properties)));
    if (!root)
        qCritical("Cannot open %s: %s", qPrintable(qmlFile), qPrintable(component->errorString()));
    return root;
}

void Scenes::close(size_t position)
{
    if (Screen* controller = m_open[position].controller.get())
        controller->stop();
    const Open scene = std::move(m_open[position]);
    m_open.erase(m_open.begin() + position);
}

void Scenes::giveInputToTop()
{
    const QList<QQuickItem*> roots = rootsFromTop();
    for (QQuickItem* root : roots)
        root->setEnabled(root == roots.first());
    if (!roots.isEmpty())
        roots.first()->forceActiveFocus();
}

Scenes& scenes()
{
    return service<Scenes>();
}

} // namespace velk
