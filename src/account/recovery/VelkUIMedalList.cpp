/*
 * Lists the results of one event by last name and narrows them to the text in the search field.
 * Setup reads the results and hands them to DisplayResults, which refills and sorts the rows, then
 * calls Search so that text typed during the read counts too. A clicked row is found again by its
 * id and passed to the claim question.
 */
#include "account/recovery/VelkUIMedalList.h"

#include "backend/call/Refusal.h"
#include "backend/results/VelkUserResultsAPIClientGeneric.h"
#include "frame/core/I18n.h"
#include "frame/core/TextSearch.h"
#include "frame/core/VelkParameters.h"
#include "platform/device/Log.h"

#include <QCollator>

namespace velk {

const SceneRegistration<VelkUIMedalList> scene(VelkParameters::MEDAL_LIST, "account/recovery/MedalList.qml");

ResultPanel::ResultPanel(const VelkUserResultsData& result) : Result(result)
{
    // Made once per row, because the filter goes through the rows at each change of text.
    for (const QString& text : {result.team_name, result.first_name, result.last_name, result.bib_number})
        keys << searchKey(text);
}

bool ResultPanel::Corresponds(const QString& word) const
{
    // An empty word matches any row, which lets Search pass a missing second word.
    return word.isEmpty() ||
           std::ranges::any_of(keys, [&word](const QString& key) { return key.contains(word); });
}

VelkUIMedalList::VelkUIMedalList()
    : Screen("VelkUIMedalListManager"),
      _Results{
          {"resultId", [](const ResultPanel& row) { return row.Result.id; }},
          {"name",
           [](const ResultPanel& row) -> QString {
               return row.Result.first_name + " " + row.Result.last_name;
           }},
          {"team", [](const ResultPanel& row) { return row.Result.team_name; }},
          {"number",
           [](const ResultPanel& row) {
               // Without a team name the row shows the runner's own bib, otherwise the team's
               // number.
               return row.Result.team_name.isEmpty() ? row.Result.bib_number : row.Result.team_number;
           }},
      }
{
}

void VelkUIMedalList::Setup(const QString& trialId)
{
    m_read.start();
    NoResultsText.hide();
    loadingCircle.show();
    // A refusal is no list: it would pass for an event without results.
    accepted(VelkUserResultsAPIClientGeneric::Instance().GetTrialResults(trialId))
        .always(this, [this] { loadingCircle.hide(); })
        .then(
            this,
            [this](const VelkUserResultsResponse& reply) {
                // Comes before the rows are shown, because Search stops early while the read
                // counts as failed.
                m_read.succeed();
                // Search holds back the no-result message while the circle shows, which is why
                // hiding it is registered ahead of this.
                DisplayResults(reply.data);
            },
            [this, trialId](const Failure& error) {
                log::error("VelkUIMedalList | GetTrialResults error : " + error.message());
                m_read.fail([this, trialId] { Setup(trialId); });
            });
}

void VelkUIMedalList::DisplayResults(const QList<VelkUserResultsData>& results)
{
    _Results.reset(QList<ResultPanel>(results.begin(), results.end()));
    const QCollator alphabet{QLocale(I18n::GetLocale())};
    // The collator follows the app's language, so in French "Émile" sorts among the E's and not
    // after Z.
    _Results.sort([&alphabet](const ResultPanel& a, const ResultPanel& b) {
        return alphabet(a.Result.last_name, b.Result.last_name);
    });
    Search(SearchField.text());
}

void VelkUIMedalList::DisplayNoResult(std::function<QString()> message)
{
    NoResultsText.compose(std::move(message));
    NoResultsText.show();
}

void VelkUIMedalList::Search(const QString& text)
{
    // Splitting an empty key still gives one entry, so `words[0]` exists. The two words may match
    // different texts of a row: "paul 12" finds a Paul whose bib contains 12.
    const QStringList words = searchKey(text).split(' ');
    _Results.setFilter([words](const ResultPanel& row) {
        return row.Corresponds(words[0]) && row.Corresponds(words.value(1));
    });
    if (m_read.failed())
        return;
    NoResultsText.hide();
    if (_Results.rowCount() == 0 && !loadingCircle.shown())
        DisplayNoResult([text] {
            return text.isEmpty() ? translate("NoTrophyError")
                                  : translate("NoTrophyCorrespondsTo") + " " + text;
        });
}

void VelkUIMedalList::OnClickResult(const QString& resultId)
{
    if (const ResultPanel* row =
            _Results.find([&](const ResultPanel& row) { return row.Result.id == resultId; }))
        m_claim.DisplayRetrieveTrophyPopup(row->Result);
}

} // namespace velk
