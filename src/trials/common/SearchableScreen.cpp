/*
 * Toggles the search field of a list; closing it empties the field and filters again, so
 * showMatching always hears of the change.
 */
#include "trials/common/SearchableScreen.h"

#include "frame/core/TextSearch.h"

namespace velk {

void SearchableScreen::OnClickRecherche()
{
    m_searching = !m_searching;
    Q_EMIT searchingChanged();
    m_searching ? searchZone.focus() : clearSearchFilter();
}

void SearchableScreen::SetSearchFilter()
{
    showMatching(searchKey(searchZone.text()));
    scrollViewObject.scrollToTop();
}

void SearchableScreen::clearSearchFilter()
{
    searchZone.clear();
    SetSearchFilter();
}

} // namespace velk
