/*
 * Fills a drop-down with the known languages and applies the one the user confirms. The drop-down
 * works by index, so its options keep the order of localesDict. Confirming sends the locale to the
 * user API, switches the app's language, then closes the menu and this overlay.
 */
#include "frame/language/VelkUILanguageSelect.h"

#include "backend/users/VelkUserAPIClientGeneric.h"
#include "frame/core/VelkLocalizationManager.h"
#include "frame/core/VelkParameters.h"

namespace velk {

const SceneRegistration<VelkUILanguageSelect> scene(VelkParameters::LANGUAGE_SELECT,
                                                    "frame/language/LanguageSelect.qml");

void VelkUILanguageSelect::start()
{
    localesDict = VelkLocalizationManager::Instance().GetLocalesDict();
    QStringList names;
    for (const NamedCode& locale : std::as_const(localesDict))
        names << locale.name;
    DropDownLanguageSelect.setOptions(names);
    SelectCurrentLanguage();
}

void VelkUILanguageSelect::SelectCurrentLanguage()
{
    const QString locale = VelkLocalizationManager::Instance().GetCurrentLocale();
    // A locale that is not in the list leaves the selection as it was.
    if (const auto current = std::ranges::find(localesDict, locale, &NamedCode::code);
        current != localesDict.end())
        DropDownLanguageSelect.setIndex(int(current - localesDict.begin()));
}

QString VelkUILanguageSelect::GetLocaleKey(int index) const
{
    // Checked first, as the index goes straight into the list. If options 1 and 3 share a name,
    // index 3 gives the code of 1.
    if (index < 0 || index >= localesDict.size())
        return {};
    // Two languages could bear one name in a table that lacks one of them.
    return std::ranges::find(localesDict, localesDict[index].name, &NamedCode::name)->code;
}

void VelkUILanguageSelect::OnClickConfirm()
{
    const QString newLocale = GetLocaleKey(DropDownLanguageSelect.index());
    // An empty code means no option is chosen: the error shows and the overlay stays open.
    LanguageSelectError.setShown(newLocale.isEmpty());
    if (newLocale.isEmpty())
        return;
    VelkUserAPIClientGeneric::Instance().UpdateUserLocale(newLocale);
    VelkLocalizationManager::Instance().SetLanguage(newLocale);
    scenes().unload(VelkParameters::MENU);
    unloadScene();
}

} // namespace velk
