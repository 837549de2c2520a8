#include "frame/core/VelkLanguageText.h"

#include "frame/core/I18n.h"

namespace velk {

QString VelkLanguageText::translate(const char* context, const char* key, const char*, int count) const
{
    // Only lookups by key come without a context; the others are Qt's own texts.
    if (context && *context)
        return {};
    const QString text = count < 0 ? velk::translate(key) : velk::translate(key, count);
    if (!text.isNull())
        m_shown.insert(key, text);
    return m_shown.value(key);
}

} // namespace velk
