/*
 * Small helpers for controllers: some pass straight on to the scene stack or to a handle, the
 * others look for items near a given one. The searches downward take their candidates from
 * `childrenOf`, so they go one level deep and see no spare rows of a view.
 */
#include "platform/scene/SceneHelp.h"

#include "platform/scene/ItemSearch.h"
#include "platform/scene/Scenes.h"

namespace velk::VelkUIHelp {

bool isScene_CurrentlyLoaded(const QString& name)
{
    return scenes().isLoaded(name);
}

void LoadSceneAsyncAdditive(const QString& sceneName)
{
    scenes().add(sceneName);
}

// Sets both flags on every call, so one of the two is shown whatever their state before.
void ToggleOKLoader(const ui::Object& okButton, const ui::Object& loadingCircle, bool showLoading)
{
    okButton.setShown(!showLoading);
    loadingCircle.setShown(showLoading);
}

void SetText(const ui::Label& textObject, const QString& text)
{
    textObject.setText(text);
}

QQuickItem* FindChildWithTag(const QQuickItem* parent, const QString& tag)
{
    // `value(0)` gives null when no child has the tag.
    return FindChildrenWithTag(parent, tag).value(0);
}

QList<QQuickItem*> FindChildrenWithTag(const QQuickItem* parent, const QString& tag)
{
    QList<QQuickItem*> children = childrenOf(parent);
    children.removeIf([&](const QQuickItem* child) { return tagOf(child) != tag; });
    return children;
}

QQuickItem* FindChildWhichNameContains(const QQuickItem* parent, const QString& partialName)
{
    for (QQuickItem* child : childrenOf(parent)) {
        if (child->objectName().contains(partialName))
            return child;
    }
    return nullptr;
}

void DestroyAllChildren(const QQuickItem* parent)
{
    // Deletion waits for the event loop, so until then the children are still there and a search
    // still finds them.
    for (QQuickItem* child : childrenOf(parent))
        child->deleteLater();
}

QQuickItem* FindParentWithTag(const QQuickItem* child, const QString& tag)
{
    // Starts above `child`, whose own tag does not count, and ends with null once the root is
    // passed.
    QQuickItem* ancestor = child->parentItem();
    while (ancestor && tagOf(ancestor) != tag)
        ancestor = ancestor->parentItem();
    return ancestor;
}

} // namespace velk::VelkUIHelp
