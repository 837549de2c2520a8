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
        handle->m_item = findItem(root, handle->m_path, Look::Everywhere);
        if (!handle->m_item)
            missing << handle->m_path;
    }
    return missing;
}

void Screen::followLanguage()
{
    for (const ui::Object* handle : m_handles)
        handle->retranslate();
    retranslate();
}

} // namespace velk
