#include "platform/scene/Scenes.h"

#include "platform/scene/ItemSearch.h"
#include "platform/scene/Screen.h"
#include "platform/service/Service.h"

#include <QQmlComponent>
#include <QQmlIncubator>
#include <QTimer>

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

/// A layout made a slice at a time can miss the arranging of parts shown after it was made; arranging
/// every layout once the scene is whole puts them in place.
void relayOut(QQuickItem* root)
{
    const auto isLayout = [](const QQuickItem* item) { return item->inherits("QQuickLayout"); };
    for (QQuickItem* layout : findItems(root, isLayout, Look::Everywhere))
        layout->polish();
}

} // namespace

struct Scenes::Open {
    QString name;
    std::unique_ptr<Screen> controller;
    /// Declared last so that it dies first: its bindings read the controller.
    std::unique_ptr<QQuickItem> root;
};

/// Makes scenes a slice at a time, one slice a turn of the event loop, so that frames and input go on
/// between. It serves the engine only while a scene is being made: while the engine has such a controller,
/// Qt 6.4's lists make their rows beside frames too, and lose track of a row being made when their model
/// shrinks meanwhile.
class Scenes::Pacer : public QQmlIncubationController {
public:
    Pacer()
    {
        m_turn.callOnTimeout([this] { incubateFor(SliceMilliseconds); });
    }

    /// Serves `engine` until `release`, unless it has a controller of its own.
    void serve(QQmlEngine& engine)
    {
        m_released = false;
        if (!engine.incubationController())
            (m_served = &engine)->setIncubationController(this);
    }

    /// Leaves the engine once what has begun is made.
    void release()
    {
        m_released = true;
        leaveWhenIdle();
    }

protected:
    void incubatingObjectCountChanged(int count) override
    {
        count > 0 ? m_turn.start(0) : m_turn.stop();
        if (count == 0)
            QMetaObject::invokeMethod(
                &m_turn, [this] { leaveWhenIdle(); }, Qt::QueuedConnection);
    }

private:
    void leaveWhenIdle()
    {
        // Asked of the engine: Qt lets a controller ask only while it serves one.
        if (m_released && m_served && m_served->incubationController() == this &&
            incubatingObjectCount() == 0)
            std::exchange(m_served, {})->setIncubationController(nullptr);
    }

    static constexpr int SliceMilliseconds = 6;
    QTimer m_turn;
    QPointer<QQmlEngine> m_served;
    bool m_released = false;
};

/// A scene being made out of sight, with its controller.
class Scenes::Making : public QQmlIncubator {
public:
    Making(Scenes& scenes, Open scene)
        : QQmlIncubator(Asynchronous), scene(std::move(scene)), m_scenes(scenes)
    {
    }

    /// A scene dropped before it is shown, half made or whole, goes before its controller, which its bindings
    /// read, and leaves the engine nothing in the making.
    ~Making() override
    {
        if (isLoading())
            clear();
        delete m_root;
    }

    Open scene;

    /// The whole scene's root, which is the caller's from now on.
    QQuickItem* takeRoot()
    {
        auto* root = qobject_cast<QQuickItem*>(object());
        if (root)
            m_root.clear();
        return root;
    }

protected:
    void setInitialState(QObject* root) override
    {
        m_root = root;
        QQmlIncubator::setInitialState(root);
    }

    void statusChanged(Status status) override
    {
        // Finished outside the incubation, which must not see its incubator go.
        if (status == Ready || status == Error)
            QMetaObject::invokeMethod(&m_scenes, &Scenes::made, Qt::QueuedConnection);
    }

private:
    Scenes& m_scenes;
    /// The scene's root, from its first slice on.
    QPointer<QObject> m_root;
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
    if (const QString qmlFile = definitions().value(name).qmlFile; !qmlFile.isEmpty())
        componentOf(qmlFile, engine);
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
    // A scene being compiled or made goes too, and so does the change that asked for it.
    const bool compiling = disconnect(std::exchange(m_compiled, {}));
    if (compiling || m_making) {
        if (std::exchange(m_making, {}))
            m_pacer->release();
        m_changes.pop_front();
        if (!m_changes.empty())
            QMetaObject::invokeMethod(this, &Scenes::applyChanges, Qt::QueuedConnection);
    }
    while (!m_open.empty())
        close(m_open.size() - 1);
}

void Scenes::retranslate()
{
    for (const Open& scene : m_open) {
        if (scene.controller)
            scene.controller->followLanguage();
    }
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
    // A change stays queued while it is applied, so that those it causes join this same pass; one whose scene
    // is being made holds back those after it until the scene is whole.
    for (; !m_changes.empty(); m_changes.pop_front()) {
        if (!apply(m_changes.front()))
            return;
    }
    giveInputToTop();
    Q_EMIT changed();
}

bool Scenes::apply(const Change& change)
{
    const qsizetype position = names().indexOf(change.name);
    if (change.kind == Change::Unload) {
        if (position >= 0)
            close(position);
    } else if (m_stage && !definitions().contains(change.name)) {
        qWarning("There is no scene %s", qPrintable(change.name));
    } else if (change.kind == Change::Load || position < 0) {
        return open(change);
    }
    return true;
}

bool Scenes::open(const Change& change)
{
    if (!m_stage) {
        show({change.name, nullptr}, change.kind);
        return true;
    }
    QQmlComponent* component = componentOf(definitions().value(change.name).qmlFile, *qmlEngine(m_stage));
    if (component->isLoading()) {
        // Compiled beside the main thread, which goes on meanwhile; the change is applied again once it is.
        m_compiled = connect(component, &QQmlComponent::statusChanged, this, [this] {
            disconnect(std::exchange(m_compiled, {}));
            QMetaObject::invokeMethod(this, &Scenes::applyChanges, Qt::QueuedConnection);
        });
        return false;
    }
    if (!component->isReady()) {
        qCritical("Cannot open %s: %s", qPrintable(change.name), qPrintable(component->errorString()));
        return true;
    }
    Open scene{change.name, definitions().value(change.name).factory()};
    QQmlEngine* engine = qmlEngine(m_stage);
    if (!m_pacer)
        m_pacer = std::make_unique<Pacer>();
    m_pacer->serve(*engine);
    if (!m_shelf || m_shelf->parentItem() != m_stage) {
        m_shelf = new QQuickItem(m_stage);
        m_shelf->setVisible(false);
        m_shelf->setSize(m_stage->size());
        connect(m_stage, &QQuickItem::widthChanged, m_shelf.get(),
                [this] { m_shelf->setWidth(m_stage->width()); });
        connect(m_stage, &QQuickItem::heightChanged, m_shelf.get(),
                [this] { m_shelf->setHeight(m_stage->height()); });
    }

    QQmlEngine::setObjectOwnership(scene.controller.get(), QQmlEngine::CppOwnership);
    m_making = std::make_unique<Making>(*this, std::move(scene));
    m_making->setInitialProperties({{"controller", QVariant::fromValue(m_making->scene.controller.get())},
                                    {"parent", QVariant::fromValue(m_shelf.get())}});
    component->create(*m_making);
    return false;
}

void Scenes::made()
{
    if (!m_making || m_making->isLoading())
        return;
    const std::unique_ptr<Making> making = std::move(m_making);
    m_pacer->release();
    Open scene = std::move(making->scene);
    scene.root.reset(making->takeRoot());
    if (!scene.root) {
        qCritical("Cannot open %s: %s", qPrintable(scene.name),
                  qPrintable(making->errors().isEmpty() ? "its root is no item"
                                                        : making->errors().first().toString()));
    } else if (const QStringList missing = scene.controller->bind(scene.name, scene.root.get());
               !missing.isEmpty()) {
        qCritical("Scene %s lacks the objects %s", qPrintable(scene.name), qPrintable(missing.join(", ")));
    } else {
        scene.root->setParentItem(m_stage);
        relayOut(scene.root.get());
        show(std::move(scene), m_changes.front().kind);
    }
    m_changes.pop_front();
    applyChanges();
}

void Scenes::show(Open scene, Change::Kind kind)
{
    if (kind == Change::Load)
        closeAll();
    Screen* controller = scene.controller.get();
    m_open.push_back(std::move(scene));
    giveInputToTop();
    if (controller)
        controller->start();
}

QQmlComponent* Scenes::componentOf(const QString& qmlFile, QQmlEngine& engine)
{
    QPointer<QQmlComponent>& component = m_components[qmlFile];
    if (!component)
        component = new QQmlComponent(&engine, urlOf(qmlFile), QQmlComponent::Asynchronous, &engine);
    return component;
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
