/*
 * Finds the item for each handle by its path under the scene's root. Handles that wait for a
 * host's content are left out of the first pass's result; a later pass binds them and logs those
 * still absent.
 */
#include "platform/scene/Screen.h"

#include "platform/scene/ItemSearch.h"

namespace velk {

Screen::Screen(const QString& name)
{
    setObjectName(name);
}

void Screen::unloadScene() const
{
    scenes().unload(m_sceneName);
}

QStringList Screen::bind(const QString& sceneName, QQuickItem* root)
{
    m_sceneName = sceneName;
    m_root = root;
    QStringList missing;
    for (ui::Object* handle : m_handles) {
        handle->m_host = nullptr;
        handle->m_item = findItem(root, handle->m_path, Look::Everywhere);
        if (!handle->m_item && !handle->awaitHost(root))
            missing << handle->m_path;
    }
    return missing;
}

void Screen::bindDeferred()
{
    QStringList missing;
    for (ui::Object* handle : m_handles) {
        // Skips handles settled earlier and those whose host is still awaited.
        if (!handle->m_host || handle->awaitsHost())
            continue;
        // With its host cleared, a handle is passed over by later calls.
        handle->m_host = nullptr;
        handle->m_item = findItem(m_root, handle->m_path, Look::Everywhere);
        if (!handle->m_item)
            missing << handle->m_path;
    }
    if (!missing.isEmpty())
        qCritical("Scene %s lacks the objects %s", qPrintable(m_sceneName), qPrintable(missing.join(", ")));
}

void Screen::followLanguage()
{
    for (const ui::Object* handle : m_handles)
        handle->retranslate();
    retranslate();
}

} // namespace velk
