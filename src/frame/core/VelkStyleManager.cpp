/*
 * Hands style selection and key lookups on to I18nStyle and turns the looked-up texts into
 * colours. Waking sets the path before it selects the build's style. SetStyle ends with the styled
 * signal, so whatever is connected can read its colours again from the new table.
 */
#include "frame/core/VelkStyleManager.h"

#include "frame/core/HexColour.h"
#include "frame/core/VelkParameters.h"

namespace velk {

void VelkStyleManager::VelkAwake()
{
    _InitPath();
    InitStyle();
}

void VelkStyleManager::_InitPath()
{
    I18nStyle::SetPath("Styles/");
}

void VelkStyleManager::InitStyle()
{
    SetStyle(VelkParameters::STYLE);
}

void VelkStyleManager::SetStyle(const QString& style)
{
    I18nStyle::SetStyle(style);
    StyleScene();
}

void VelkStyleManager::StyleScene()
{
    Q_EMIT styled();
}

QString VelkStyleManager::__(const QString& key) const
{
    return I18nStyle::Instance().__(key);
}

QString VelkStyleManager::GetCurrentStyle() const
{
    return I18nStyle::GetStyle();
}

QList<NamedCode> VelkStyleManager::GetStylesDict() const
{
    // Each code is named through the style table itself, so a code without an entry is listed
    // under the code.
    return orderedByName(I18nStyle::GetStyles(), [this](const QString& code) { return __(code); });
}

std::optional<QColor> VelkStyleManager::colour(const QString& key) const
{
    // A missing key answers itself, and one such as "face" would read as a colour.
    const QString digits = __(key);
    return digits == key ? std::nullopt : parseHexColour(digits);
}

QStringList VelkStyleManager::keys() const
{
    return I18nStyle::Instance().keys();
}

} // namespace velk
