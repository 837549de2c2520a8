/*
 * Shows the user's trophies as a list that can be filtered, with a banner, and lets results be
 * hidden or deleted. `start` attaches the model and sets the category filter before `buildTiles`
 * adds the rows bit by bit. Banners are painted off the main thread and kept by source;
 * `showBanner` takes in each finished one and displays it if it is still wanted. Hiding and
 * deleting remember a result, may ask in a panel, then send a request; the result in `VelkUser`
 * changes only once that is accepted.
 */
#include "collection/list/VelkUITrophyList.h"

#include "backend/call/Refusal.h"
#include "backend/results/VelkUserResultsAPIClient.h"
#include "backend/results/VelkUserResultsAPIClientGeneric.h"
#include "frame/core/I18n.h"
#include "frame/core/StopMarker.h"
#include "frame/core/TextSearch.h"
#include "frame/core/VelkLocalizationManager.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUITuto.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/async/Worker.h"
#include "platform/device/Log.h"

namespace velk {

const SceneRegistration<VelkUITrophyList> scene(VelkParameters::TROPHY_LIST,
                                                "collection/list/TrophyList.qml");

// The add tile has no `Result`, hence the test in the lambdas that read one.
VelkUITrophyList::VelkUITrophyList()
    : CollectionView("VelkUITrophyListManager"),
      iTrophyList{
          {"name", &ImageTrophy::name},
          {"title", &ImageTrophy::title},
          {"detail", &ImageTrophy::detail},
          {"picture", &ImageTrophy::picture},
          {"loading", &ImageTrophy::loading},
          {"addTile", &ImageTrophy::isAddTile},
          {"resultId", [](const ImageTrophy& tile) { return tile.Result ? tile.Result->userResultId : ""; }},
          {"certified", [](const ImageTrophy& tile) { return tile.Result && tile.Result->certified; }},
          {"hidden", [](const ImageTrophy& tile) { return tile.Result && tile.Result->hidden; }},
          {"hideable", [](const ImageTrophy& tile) { return tile.Result && !tile.Result->isWelcome(); }},
      }
{
}

void VelkUITrophyList::start()
{
    const VelkUser& user = VelkUser::Instance();
    IndicateurAPIVersion.setText(VelkParameters::ApiVersionIndicator());
    scrollViewObject.setModel(&iTrophyList);
    SetCategorieFilter(user.selectedCatId);
    buildTiles();

    tutoCar.setShown(VelkUITuto::TutoToShow("TutoCar"));
    VelkPub::Instance().showCurrentBanner();
    CollectionView::start();
}

Routine VelkUITrophyList::buildTiles()
{
    VelkUser& user = VelkUser::Instance();
    emptyCollection.show();
    co_await until([&user] { return !user.EventList.isEmpty(); });
    emptyCollection.hide();

    user.sortEvents();
    // A copy, as the coroutine pauses between rows and the user's list may change meanwhile.
    const QList<VelkEventPtr> results = user.EventList;
    // Rows go in a step a frame, so that a thousand results whose pictures are in never hold a frame back.
    // The first steps are small, as their rows are shown and so made at once; the list makes later ones
    // beside frames.
    constexpr qsizetype MostRowsAStep = 50;
    // Full steps grow as 1, 2, 4, 8, 16, 32 and then stay at 50, as 64 is over the limit.
    qsizetype rowsAStep = 1;
    QList<ImageTrophy> step;
    for (const VelkEventPtr& result : results) {
        if (!result->discovered || !result->userEvent)
            continue;
        for (const VelkcupPtr& trophy : result->TrophyList) {
            step.append(ImageTrophy(result, trophy));
            // A row whose picture is still to come goes in at once, with the rows held back, and
            // shows as loading. Later rows wait for that picture, so the row is still the last one
            // when `refreshLast` updates it.
            if (!trophy->spriteloaded) {
                iTrophyList.appendAll(std::exchange(step, {}));
                co_await until([&trophy] { return trophy->spriteloaded; });
                iTrophyList.refreshLast();
            } else if (step.size() == rowsAStep) {
                // `exchange` leaves `step` empty, so its size starts from 0 again and cannot run
                // past `rowsAStep`.
                iTrophyList.appendAll(std::exchange(step, {}));
                rowsAStep = std::min(2 * rowsAStep, MostRowsAStep);
                co_await nextFrame();
            }
        }
    }
    // The add tile comes last, together with the rows that did not fill a step.
    step.append(ImageTrophy());
    iTrophyList.appendAll(step);
}

void VelkUITrophyList::SetSearchFilter()
{
    showMatching(searchKey(searchZone.text()));
}

void VelkUITrophyList::clearSearchFilter()
{
    searchZone.clear();
    SetSearchFilter();
}

void VelkUITrophyList::SetCategorieFilter(const QString& cat)
{
    categorieActive = cat;
    // The empty key lets every tile through on its text, so choosing a category drops the search,
    // while `SetSearchFilter` keeps the category.
    showMatching({});
}

void VelkUITrophyList::showMatching(const QString& key)
{
    // The filter holds its own copies of the key and the category, so a change of
    // `categorieActive` takes effect only through another call.
    iTrophyList.setFilter([key, category = categorieActive](const ImageTrophy& tile) {
        return tile.isInCategory(category) && tile.matches(key);
    });
    scrollViewObject.scrollToTop();
}

void VelkUITrophyList::SetPubTemplate(const bundle::Picture& banner)
{
    const QString language = VelkLocalizationManager::Instance().GetCurrentLocale();
    // Only the address is kept, so the picture must outlive its use here: the address identifies
    // painted banners, and `retranslate` reads the picture again.
    m_bannerWanted = &banner;
    const QList<Banner>& drawn = m_banners.all();
    const auto found = std::ranges::find(drawn, &banner, &Banner::source);
    if (found != drawn.end() && found->language == language)
        return showBanner(*found);
    // Painting its texts takes several milliseconds, which the list's first frames need.
    QStringList words;
    // The texts are looked up here, before the work leaves this thread; the worker gets a copy of
    // the filled picture and only paints.
    const bundle::Picture filled = banner.withTexts([&words](const QString& name) {
        words << translate(name);
        return words.last();
    });
    offMainThread([filled] {
        return filled.flattened();
    }).then(this, [this, source = &banner, language, words = words.join(" / ")](const QImage& picture) {
        showBanner(Banner{source, language, picture, words});
    });
}

void VelkUITrophyList::retranslate()
{
    CollectionView::retranslate();
    // Null until a first banner has been asked for.
    if (m_bannerWanted)
        SetPubTemplate(*m_bannerWanted);
}

void VelkUITrophyList::showBanner(const Banner& banner)
{
    const QList<Banner>& drawn = m_banners.all();
    // For an unknown source this equals the list's size, which is also the index that the appended
    // banner gets: with 3 drawn, 3. A banner in another language is replaced where it stands, so
    // the other indexes stay valid.
    const int position = int(std::ranges::find(drawn, banner.source, &Banner::source) - drawn.begin());
    if (position == drawn.size())
        m_banners.append(banner);
    else if (drawn[position].language != banner.language)
        m_banners.updateAt(position, [&](Banner& shown) { shown = banner; });
    // A banner asked for since then is shown in its place.
    if (banner.source != m_bannerWanted)
        return;
    m_bannerShown = position;
    Q_EMIT bannerShownChanged();
}

void VelkUITrophyList::ClicPubBanner()
{
    VelkPub::Instance().clicCurrentPubBanner();
}

void VelkUITrophyList::HideSuccessfulRegistrationPopup()
{
    CollectionView::HideSuccessfulRegistrationPopup();
    VelkUser::Instance().CheckForNewTrophy();
}

void VelkUITrophyList::setDeleting(bool deleting)
{
    m_deleting = deleting;
    Q_EMIT modeChanged();
}

// The trophy's id goes unused, as a deletion concerns the whole result: with two trophies in one
// result, either button asks about both.
void VelkUITrophyList::OnClickDeleteTrophy(int eventNumber, int)
{
    const VelkEventPtr result = VelkUser::Instance().eventWithNumber(eventNumber);
    if (!result)
        return;
    eventNumbertoSuppress = eventNumber;
    txtEventNameToSuppress.setText(result->eventName);
    PanelSupressTrophy.show();
}

void VelkUITrophyList::OnAnnuleDeleteTrophy()
{
    eventNumbertoSuppress = -1;
    PanelSupressTrophy.hide();
}

void VelkUITrophyList::OnConfirmDeleteTrophy()
{
    // Looked up again by number, as the event may have gone while the question was open; then no
    // request is sent.
    if (const VelkEventPtr result = VelkUser::Instance().eventWithNumber(eventNumbertoSuppress))
        DeleteTrophy(result);
}

void VelkUITrophyList::DeleteTrophy(const VelkEventPtr& result)
{
    // Runs with the session as its context, not the screen, so it must not use the screen's
    // members.
    const auto forget = [result](const VelkEmptyResponse&) {
        // The marker keeps the recovery prompt from offering this trial again.
        StopMarker(result->trialId).write();
        VelkUser::Instance().removeEvent(result->userResultId);
        // Loading the scene again rebuilds the tiles from the shortened list; a user who has moved
        // to another scene stays there.
        if (scenes().active() == VelkParameters::TROPHY_LIST)
            scenes().load(VelkParameters::TROPHY_LIST);
    };
    const auto sayFailure = [this](const Failure& error) {
        log::error("Delete Trophy Error " + error.message());
        // Over the question, which stays for another try.
        showFailure(m_notDeleted, error);
    };

    // Disabled while the request runs, so that a second tap sends no other; `always` enables it
    // after either outcome.
    PanelSupressTrophy.set("confirmEnabled", false);
    accepted(VelkUserResultsAPIClient::Instance().DeleteUserResult(accessToken(), result->userResultId))
        .always(this, [this] { PanelSupressTrophy.set("confirmEnabled", true); })
        .then(VelkUser::Instance().session(), forget)
        .then(this, {}, sayFailure);
}

void VelkUITrophyList::OnClickHideTrophies()
{
    ShowHideText = !ShowHideText;
    Q_EMIT modeChanged();
}

void VelkUITrophyList::OnClickHideResult(const QString& userResultId)
{
    ResultToHide = VelkUser::Instance().eventOfResult(userResultId);
    if (!ResultToHide)
        return;
    // Only hiding asks first; a hidden result is shown again without a question.
    if (ResultToHide->hidden)
        return ToggleHideResult();
    nameToHide.setText(ResultToHide->eventName);
    BlocHideTrophy.show();
}

void VelkUITrophyList::ToggleHideResult()
{
    BlocHideTrophy.hide();
    // Taken out at once, so that a repeated call finds nothing and sends no second request.
    const VelkEventPtr result = std::exchange(ResultToHide, {});
    if (!result)
        return;
    // Fixed before the request: a visible result gives true, and `hidden` takes that value only on
    // success. It is set in the first handler, before the second refreshes the rows that read it.
    const bool hide = !result->hidden;
    accepted(VelkUserResultsAPIClientGeneric::Instance().HideUserResult(result->userResultId, hide))
        .then(VelkUser::Instance().session(), [result, hide](const auto&) { result->hidden = hide; })
        .then(
            this, [this](const auto&) { iTrophyList.refresh(); },
            [this](const Failure& error) { showFailure(m_notHidden, error); });
}

void VelkUITrophyList::OnClickCancelHideTrophy()
{
    // Dropped, so that `ToggleHideResult` does nothing until another result is chosen.
    ResultToHide.reset();
    BlocHideTrophy.hide();
}

} // namespace velk
