#include "collection/carrousel/VelkUICarrousel.h"

#include "collection/list/VelkClickImageTrophy.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUITuto.h"
#include "frame/state/VelkUser.h"
#include "trophy/stage/Decoration.h"
#include "trophy/stage/Gestures.h"
#include "trophy/stage/TouchSurface.h"

namespace velk {
namespace {

const SceneRegistration<VelkUICarrousel> scene(VelkParameters::CARROUSEL,
                                               "collection/carrousel/Carrousel.qml");

constexpr int holdMilliseconds = 400;
constexpr double longestTap = 0.3;

QString userLine(const VelkEvent& result)
{
    const QString name = (result.firstname + " " + result.lastname).trimmed();
    if (result.resultNumber <= 0)
        return name;
    return name + " / " + placeText(result.resultNumber);
}

/// Without a result, the card is hidden.
void showTrophy(const VelkEventPtr& result, const ui::Picture& card)
{
    card.setShown(result != nullptr);
    if (!result)
        return;
    const VelkcupPtr trophy = result->firstTrophy();
    const QImage special = specialPicture(trophy->Name);
    card.setImage(special.isNull() ? trophy->carrouselPicture() : special);
    card.set("angles", trophy->VRot);
}

Stroke strokeOf(QPointF travel, const QElapsedTimer& sinceStart)
{
    return {QVector2D(travel) * TouchSurface::pixelsPerPoint, sinceStart.elapsed() / 1000.0};
}

} // namespace

VelkUICarrousel::VelkUICarrousel() : CollectionView("VelkUICarrouselManager")
{
    m_heldStill.setInterval(holdMilliseconds);
    m_heldStill.callOnTimeout(
        this, [this] { lastDefilPos.x() > root()->width() / 2 ? clickFlecheDroite() : clickFlecheGauche(); });
}

void VelkUICarrousel::start()
{
    rebuild(noTrophyTxt);
    showTutorials();
    if (!VelkUser::Instance().GetUserResultsDone)
        rebuildOnceResultsAreRead();
    CollectionView::start();
}

Routine VelkUICarrousel::rebuildOnceResultsAreRead()
{
    const VelkUser& user = VelkUser::Instance();
    co_await until([&user] { return user.GetUserResultsDone; });
    rebuild(noTrophyTxt);
    showTutorials();
}

CollectionView::Wording VelkUICarrousel::wording() const
{
    return {.registered = translate("JoinedRegistered"),
            .bibNote = translate("JoinedBibNote"),
            .bibLabel = translate("JoinedBibLabel"),
            .teamLabel = translate("SelectYourTeam")};
}

void VelkUICarrousel::showTutorials() const
{
    tutoApercu.setShown(!m_results.isEmpty() && VelkUITuto::TutoToShow("TutoApercu"));
    tutoList.setShown(!VelkUITuto::TutoToShow("TutoApercu") && VelkUITuto::TutoToShow("TutoList"));
}

void VelkUICarrousel::SetCategorieFilter(const QString&)
{
    rebuild(noTrophyCatTxt);
    showTutorials();
}

void VelkUICarrousel::rebuild(const ui::Object& emptyText)
{
    VelkUser& user = VelkUser::Instance();
    user.DesactiveAll3DTrophys();
    m_creation.renew();
    m_results = user.EventList;
    m_results.removeIf([&user](const VelkEventPtr& result) {
        return !result->firstTrophy() || !user.passesFilter(*result);
    });
    eventNum = 0;
    m_cardsMade = false;
    showCards();

    noTrophyTxt.hide();
    noTrophyCatTxt.hide();
    emptyText.setShown(m_results.isEmpty());
    caption.setShown(!m_results.isEmpty());
    loadingCircle.setShown(!m_results.isEmpty());
    if (!m_results.isEmpty())
        Create(m_creation);
}

Routine VelkUICarrousel::Create(Owner)
{
    showTexts();
    const VelkUser& user = VelkUser::Instance();
    co_await until([&user] { return user.nbImageTrophyCarrouselLoaded == user.nbTrophyToBeLoaded; });
    loadingCircle.hide();
    m_cardsMade = true;
    showCards();
}

void VelkUICarrousel::turn(int step)
{
    if (!turnable())
        return;
    eventNum = (eventNum + step + m_results.size()) % m_results.size();
    showTexts();
    showCards();
    Q_EMIT turned(step);
}

VelkEventPtr VelkUICarrousel::neighbour(int step) const
{
    return turnable() ? m_results[(eventNum + step + m_results.size()) % m_results.size()] : nullptr;
}

void VelkUICarrousel::showTexts() const
{
    const VelkEvent& result = *m_results[eventNum];
    txtEvent.setText(result.eventName);
    txtEpreuve.setText(result.epreuve);
    txtUser.setText(userLine(result));
    logoOfficiel.setShown(result.certified);
}

void VelkUICarrousel::showCards()
{
    DefaultTrophyImg.setShown(!m_cardsMade);
    showTrophy(m_cardsMade ? m_results[eventNum] : nullptr, Obj);
    showTrophy(neighbour(-1), ObjPrec);
    showTrophy(neighbour(+1), ObjNext);
    Q_EMIT cardsChanged();
}

void VelkUICarrousel::openCurrentTrophy()
{
    if (!m_cardsMade)
        return;
    VelkUITuto::TutoDone("TutoApercu");
    const VelkEvent& result = *m_results[eventNum];
    VelkClickImageTrophy::openViewer(result.number, result.firstTrophy()->Id, VelkParameters::CARROUSEL);
}

void VelkUICarrousel::touchBegan(QPointF position)
{
    beganDefilPos = lastDefilPos = position;
    beganDefilTime.start();
    m_heldStill.start();
}

void VelkUICarrousel::touchMoved(QPointF position)
{
    // A finger that only trembles is still being held.
    if (strokeOf(position - lastDefilPos, beganDefilTime).isTap())
        return;
    lastDefilPos = position;
    m_heldStill.start();
}

void VelkUICarrousel::touchEnded(QPointF position)
{
    m_heldStill.stop();
    const Stroke stroke = strokeOf(position - beganDefilPos, beganDefilTime);
    if (stroke.isSwipe())
        turn(stroke.travel.x() < 0 ? +1 : -1);
    else if (stroke.isTap() && stroke.duration <= longestTap)
        openCurrentTrophy();
}

} // namespace velk
