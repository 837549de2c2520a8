/*
 * Serves style values from a shared flat KeyTable, reloaded by each setter, with "VC" as the
 * starting style and GetStyles as the initial list of accepted codes.
 */
#include "frame/core/I18nStyle.h"

#include "platform/device/Log.h"
#include "platform/service/Service.h"

namespace velk {

I18nStyle::I18nStyle() : KeyTable("style", Layout::Flat, "Styles/", "VC", GetStyles()) {}

I18nStyle& I18nStyle::Instance()
{
    return service<I18nStyle>();
}

QStringList I18nStyle::GetStyles()
{
    return {"VC", "VR"};
}

QString I18nStyle::GetStyle()
{
    return Instance().code();
}

void I18nStyle::SetStyle(const QString& newStyle)
{
    Configure({.code = newStyle});
}

void I18nStyle::SetPath(const QString& stylePath)
{
    Configure({.path = stylePath});
}

void I18nStyle::Configure(const Settings& settings)
{
    Instance().configure(settings);
}

QString I18nStyle::__(const QString& key, const QVariantList& args)
{
    if (const QString text = lookUp(key, args); !text.isNull())
        return text;
    if (logsMissing())
        log::info("Missing styling for:" + key);
    // Unlike in I18n, a missing entry gives back its key, so the caller has a text that is not
    // null but need not be a colour.
    return key;
}

} // namespace velk
