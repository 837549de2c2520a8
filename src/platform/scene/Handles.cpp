#include "platform/scene/Handles.h"

#include "platform/scene/ItemSearch.h"
#include "platform/scene/Screen.h"

#include <QAbstractItemModel>
#include <QQmlProperty>

namespace velk::ui {
namespace {

// Qt reports an item as not visible under a hidden parent, so the flag is kept on the item beside it.
constexpr auto ownShownFlag = "_velk_shown";
// True on a host while the content that it makes on first showing is still to be made.
constexpr auto deferredFlag = "deferred";

} // namespace

Object::Object(Screen* screen, QString path) : m_screen(screen), m_path(std::move(path))
{
    screen->m_handles.push_back(this);
}

Object::~Object()
{
    // A handle may die before its screen, as one of a part that the screen drops.
    if (m_screen)
        std::erase(m_screen->m_handles, this);
}

QQuickItem* Object::item() const
{
    // Making the content binds this handle along with the others that it holds.
    if (!m_item && m_host)
        QMetaObject::invokeMethod(m_host, "make");
    return m_item;
}

bool Object::awaitHost(const QQuickItem* root)
{
    const qsizetype slash = m_path.indexOf('/');
    QQuickItem* host = slash < 0 ? nullptr : findItem(root, m_path.left(slash), Look::Everywhere);
    if (!host || !host->property(deferredFlag).toBool())
        return false;
    m_host = host;
    QObject::connect(host, SIGNAL(deferredChanged()), m_screen, SLOT(bindDeferred()), Qt::UniqueConnection);
    return true;
}

bool Object::awaitsHost() const
{
    return m_host && m_host->property(deferredFlag).toBool();
}

bool Object::shown() const
{
    if (!m_item)
        return false;
    const bool underHiddenParent = m_item->parentItem() && !m_item->parentItem()->isVisible();
    return underHiddenParent ? get(ownShownFlag).toBool() : m_item->isVisible();
}

void Object::setShown(bool shown) const
{
    if (item())
        m_item->setProperty(ownShownFlag, shown);
    set("visible", shown);
}

QVariant Object::get(const char* property) const
{
    return item() ? m_item->property(property) : QVariant();
}

void Object::set(const char* property, const QVariant& value) const
{
    if (item() && !QQmlProperty::write(m_item, property, value))
        qWarning("Cannot set %s of %s", property, qPrintable(m_item->objectName()));
}

void Object::call(const char* function) const
{
    if (item())
        QMetaObject::invokeMethod(m_item, function);
}

void Object::followLanguage(const char* what, std::function<void()> again) const
{
    if (again)
        m_again.insert_or_assign(what, std::move(again));
    else
        m_again.erase(what);
}

void Object::retranslate() const
{
    for (const auto& [what, again] : m_again)
        again();
}

void Choice::setOptions(const QStringList& options) const
{
    setFixed("options", options);
    setIndex(0);
}

void Choice::composeOptions(std::function<QStringList()> make) const
{
    compose("options", std::move(make));
    setIndex(0);
}

void List::setModel(QAbstractItemModel* model) const
{
    set("model", QVariant::fromValue<QObject*>(model));
    followLanguage("model", [model = QPointer(model)] {
        if (model && model->rowCount() > 0)
            Q_EMIT model->dataChanged(model->index(0, 0), model->index(model->rowCount() - 1, 0));
    });
    // A removal takes effect at once, so that the rows put in next take the delegates it freed.
    if (QQuickItem* view = item(); view && view->metaObject()->indexOfMethod("forceLayout()") >= 0)
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, view,
                         [view] { QMetaObject::invokeMethod(view, "forceLayout"); });
}

bool markFaults(std::initializer_list<Rule> rules)
{
    for (const Rule& rule : rules)
        rule.mark.setShown(!rule.holds);
    return std::ranges::all_of(rules, &Rule::holds);
}

} // namespace velk::ui
