/*
 * Runs the carrousel over the results that pass the filter. rebuild collects them and starts
 * Create, which waits for the pictures and then fills the CardRing; turn shifts the ring and makes
 * just the one card that comes in. Both end in showCards, which starts settle to engrave the
 * centre card and ready pictures for the next turns. The stage's event filter notes event times,
 * from which the touch handlers tell a hold, a swipe and a tap apart. Until m_cardsMade is set,
 * turning and opening do nothing.
 */
#include "collection/carrousel/VelkUICarrousel.h"

#include "collection/carrousel/TrophyCard.h"
#include "collection/list/VelkClickImageTrophy.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUITuto.h"
#include "frame/state/VelkUser.h"
#include "platform/view3d/WorldView.h"
#include "trophy/stage/Gestures.h"
#include "trophy/stage/TouchSurface.h"

namespace velk {
namespace {

const SceneRegistration<VelkUICarrousel> scene(VelkParameters::CARROUSEL,
                                               "collection/carrousel/Carrousel.qml");

using Slot = CardRing::Slot;

// The constructor registers the view under this name and find() looks it up by it, so both must
// share it.
constexpr char managerName[] = "VelkUICarrouselManager";
constexpr int holdMilliseconds = 400;
/// Later than this, the app was held up, by a long frame say.
constexpr int lateMilliseconds = 100;
/// Long enough for what waited meanwhile to come in.
constexpr int lookAgainMilliseconds = 50;
constexpr double longestTap = 0.3;
/// How much further than it has trembled a held finger may creep, in points.
constexpr qreal creep = 2;

QString userLine(const VelkEvent& result)
{
    // Trimming leaves no stray space when the first or last name is empty.
    const QString name = (result.firstname + " " + result.lastname).trimmed();
    if (result.resultNumber <= 0)
        return name;
    return name + " / " + placeText(result.resultNumber);
}

Stroke strokeOf(QPointF travel, const QQuickItem* scene, quint64 milliseconds)
{
    // Event times come in milliseconds, while a Stroke takes seconds and pixels.
    return {QVector2D(travel) * TouchSurface::pixelsPerPoint(scene), double(milliseconds) / 1000.0};
}

} // namespace

VelkUICarrousel::VelkUICarrousel() : CollectionView(managerName)
{
    // A coarse timer may be some five per cent off, about 20 ms on a hold of 400.
    m_heldStill.setTimerType(Qt::PreciseTimer);
    m_heldStill.callOnTimeout(this, [this] { onHeldStill(); });
}

VelkUICarrousel* VelkUICarrousel::find()
{
    return scenes().find<VelkUICarrousel>(managerName);
}

world::Camera& VelkUICarrousel::cam() const
{
    return qobject_cast<view3d::WorldView*>(m_view.item())->camera();
}

void VelkUICarrousel::start()
{
    m_stage.item()->installEventFilter(this);
    auto* view = qobject_cast<view3d::WorldView*>(m_view.item());
    view->setWorld(m_world);
    const auto fit = [this, view] {
        // A view not laid out yet has no height, and the aspect would divide by zero.
        if (view->height() > 0)
            cam().setFieldOfView(fieldOfViewFor(cardSize(), float(view->width() / view->height())));
    };
    connect(view, &QQuickItem::widthChanged, this, fit);
    connect(view, &QQuickItem::heightChanged, this, fit);
    // The signals tell only of later changes, so the present size is applied by hand.
    fit();
    // The sides are reckoned from the camera and the centre from the origin: standing there, they line up.
    cam().setPosition({});
    CamWantedPosition = cam().position();
    // Must come before rebuild, as cards without a picture of their own fall back on it.
    m_pictures.setBlank(blankPicture(ink()));
    m_ticker.runWhile([this] { return isMoving(); });
    rebuild(noTrophyTxt);
    showTutorials();
    // The first build uses whatever results are there already; the list is built again when
    // reading them is done.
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
    // The list tutorial waits for the first one to be done. With no results and the first still to
    // do, neither is shown.
    tutoApercu.setShown(!m_results.isEmpty() && VelkUITuto::TutoToShow("TutoApercu"));
    tutoList.setShown(!VelkUITuto::TutoToShow("TutoApercu") && VelkUITuto::TutoToShow("TutoList"));
}

// The argument is not used: rebuild asks VelkUser which results pass the filter. Only the message
// for an empty list differs from the other rebuilds.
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
    // card, settle and openCurrentTrophy use firstTrophy() without a check and depend on results
    // without a trophy being left out here.
    m_results.removeIf([&user](const VelkEventPtr& result) {
        return !result->firstTrophy() || !user.passesFilter(*result);
    });
    eventNum = 0;
    // Cleared before showCards, which would otherwise start settle on a ring without cards.
    m_cardsMade = false;
    m_cards.clear();
    showCards();

    // Both are hidden first, since an earlier rebuild may have shown the other one.
    noTrophyTxt.hide();
    noTrophyCatTxt.hide();
    emptyText.setShown(m_results.isEmpty());
    caption.setShown(!m_results.isEmpty());
    loadingCircle.setShown(!m_results.isEmpty());
    // Create indexes the list straight away, so it must not run on an empty one.
    if (!m_results.isEmpty())
        Create(m_creation);
}

Routine VelkUICarrousel::Create(Owner)
{
    showTexts();
    const VelkUser& user = VelkUser::Instance();
    co_await until([&user] { return user.nbImageTrophyCarrouselLoaded == user.nbTrophyToBeLoaded; });
    loadingCircle.hide();
    // Set before the sides are made, because turnable() reads it.
    m_cardsMade = true;
    m_cards.put(Slot::Centre, card(eventNum), cam());
    // With two results, both sides show the same one: positions 1 and -1 are the same place in the
    // ring. A single result stands alone.
    if (turnable()) {
        m_cards.put(Slot::Right, card(eventNum + 1), cam());
        m_cards.put(Slot::Left, card(eventNum - 1), cam());
    }
    showCards();
}

void VelkUICarrousel::turn(int step)
{
    if (!turnable())
        return;
    // Adding the size keeps the sum from going negative: of five results, one step back from 0
    // gives (0 - 1 + 5) % 5 = 4.
    eventNum = (eventNum + step + m_results.size()) % m_results.size();
    showTexts();
    // Going from 2 to 3, the card of 3 glides from the right to the centre, and only the card of 4
    // is made, for the freed right slot.
    if (step > 0) {
        m_cards.turnLeft(cam());
        m_cards.put(Slot::Right, card(eventNum + 1), cam());
    } else {
        m_cards.turnRight(cam());
        m_cards.put(Slot::Left, card(eventNum - 1), cam());
    }
    // Only the centre card shows whose result it is, and the place.
    for (const Slot side : {Slot::Left, Slot::Right}) {
        if (world::Node* card = m_cards.card(side))
            engraveCard(*card, {}, {});
    }
    showCards();
}

const VelkEvent& VelkUICarrousel::result(qsizetype position) const
{
    // The remainder keeps the sign of `position`, hence the second round: of five, -2 stays -2,
    // becomes 3 and ends as 3. The list must not be empty.
    return *m_results[(position % m_results.size() + m_results.size()) % m_results.size()];
}

std::unique_ptr<world::Node> VelkUICarrousel::card(qsizetype position)
{
    const Velkcup& trophy = *result(position).firstTrophy();
    return makeCard(trophy, m_pictures.picture(trophy), cam(), m_world, ink());
}

CardInk VelkUICarrousel::ink() const
{
    // The colours are properties of the view's parent item in QML; a name missing there yields an
    // invalid colour.
    const QQuickItem& stage = *m_view.item()->parentItem();
    const auto colour = [&stage](const char* name) { return stage.property(name).value<QColor>(); };
    return {colour("nameInk"), colour("placeInk"), colour("blankInk"), colour("blankMarkInk")};
}

Routine VelkUICarrousel::settle(Owner)
{
    const VelkEvent& current = result(eventNum);
    const QString name = (current.firstname + " " + current.lastname).trimmed();
    const QString place = current.resultNumber > 0 ? placeText(current.resultNumber) : QString();
    // The name is written in one frame and the place in the next, so that no frame draws both
    // texts again.
    for (const QString& placeLine : {QString(), place}) {
        co_await nextFrame();
        // The centre card is fetched anew after each wait instead of being held across frames.
        if (world::Node* centre = m_cards.card(Slot::Centre))
            engraveCard(*centre, name, placeLine);
    }
    // The neighbours at one step have their cards already; a turn either way next needs the
    // picture two steps off. At 3, turning to 4 calls for 5.
    const QList<VelkcupPtr> needed{result(eventNum + 2).firstTrophy(), result(eventNum - 2).firstTrophy()};
    do
        co_await nextFrame();
    while (m_pictures.prepare(needed));
}

bool VelkUICarrousel::isMoving() const
{
    // Exact comparison is enough, because the last step of a glide lands on the target itself. The
    // ticker runs for as long as this holds.
    return m_cards.isMoving() || cam().position() != CamWantedPosition;
}

void VelkUICarrousel::advance(float frameTime)
{
    if (cam().position() != CamWantedPosition)
        cam().setPosition(
            glided(cam().position(), CamWantedPosition, CardRing::share(CardRing::cameraGlide, frameTime)));
    m_cards.glide(frameTime);
}

void VelkUICarrousel::showTexts() const
{
    // The lambdas below copy the pointer, not this reference, so the labels do not depend on the
    // list staying as it is.
    const VelkEventPtr& shown = m_results[eventNum];
    // The app's own entries word their names again after a change of language.
    txtEvent.compose([shown] { return shown->eventName; });
    txtEpreuve.compose([shown] { return shown->epreuve; });
    txtUser.compose([shown] { return userLine(*shown); });
    logoOfficiel.setShown(shown->certified);
}

void VelkUICarrousel::retranslate()
{
    // The centre card is engraved anew.
    if (m_cardsMade)
        showCards();
}

void VelkUICarrousel::showCards()
{
    m_settling.renew();
    if (m_cardsMade)
        settle(m_settling);
    const world::Node* centre = m_cards.card(Slot::Centre);
    DefaultTrophyImg.setShown(!centre);
    // Also the notifier of `turnable`, so it has to follow each change of m_cardsMade or of the
    // results.
    Q_EMIT cardsChanged();
}

void VelkUICarrousel::openCurrentTrophy()
{
    // Cards are made only for a list that is not empty, so past this check the index is valid.
    if (!m_cardsMade)
        return;
    VelkUITuto::TutoDone("TutoApercu");
    const VelkEvent& result = *m_results[eventNum];
    VelkClickImageTrophy::openViewer(result.number, result.firstTrophy()->Id, VelkParameters::CARROUSEL);
}

bool VelkUICarrousel::eventFilter(QObject* watched, QEvent* event)
{
    // Only the time is taken; the event goes on to the base class as usual.
    if (event->isPointerEvent())
        m_eventTime = static_cast<const QPointerEvent*>(event)->timestamp();
    return CollectionView::eventFilter(watched, event);
}

void VelkUICarrousel::touchBegan(QPointF position)
{
    // The first point stays for judging the whole stroke at the end; the second moves along
    // whenever the finger comes to rest elsewhere.
    beganDefilPos = lastDefilPos = position;
    m_drift = 0;
    m_beganAt = m_eventTime;
    holdStill(holdMilliseconds);
}

void VelkUICarrousel::holdStill(int milliseconds)
{
    // Starting with a duration also sets the interval, by which onHeldStill tells a full hold from
    // a second look. The clock starts along with it to show how late the timer fires.
    m_heldStill.start(milliseconds);
    m_heldStillFor.start();
}

void VelkUICarrousel::onHeldStill()
{
    // While the app was held up, the finger may have moved or lifted, and the app hears of it only after its
    // timers: a hold that comes late looks again once that is in.
    if (m_heldStill.interval() == holdMilliseconds &&
        m_heldStillFor.elapsed() > holdMilliseconds + lateMilliseconds) {
        // A hold that fires after 520 ms is past 400 + 100 and looks again in 50. That second look
        // has another interval, so it is not put off once more.
        holdStill(lookAgainMilliseconds);
        return;
    }
    // Armed again before turning, so a finger that stays down keeps turning the cards. The half of
    // the screen it rests on picks the direction.
    holdStill(holdMilliseconds);
    lastDefilPos.x() > root()->width() / 2 ? clickFlecheDroite() : clickFlecheGauche();
}

void VelkUICarrousel::touchMoved(QPointF position)
{
    // A finger that only trembles and creeps about where it came to rest is still being held. One that keeps
    // going away from there is moving, however far apart its moves come in: when frames are late, a drag's
    // moves can come in slower than a held finger turns the carrousel.
    const QPointF away = position - lastDefilPos;
    const bool trembles = strokeOf(away, root(), m_eventTime - m_beganAt).isTap();
    const qreal drift = QVector2D(away).length();
    // With a drift of 3 points so far, trembling up to 5 leaves the hold running; at 6 the drift
    // grows and the wait starts over.
    if (trembles && drift <= m_drift + creep)
        return;
    if (trembles) {
        m_drift = drift;
    } else {
        // Beyond trembling, this becomes the new place of rest, and the drift is counted from
        // here.
        lastDefilPos = position;
        m_drift = 0;
    }
    holdStill(holdMilliseconds);
}

void VelkUICarrousel::touchEnded(QPointF position)
{
    // Stopped first, so that no hold fires after the finger has lifted.
    m_heldStill.stop();
    const Stroke stroke = strokeOf(position - beganDefilPos, root(), m_eventTime - m_beganAt);
    // A swipe to the left brings the next result. The limit for a tap, 0.3 s, lies below the
    // hold's 0.4 s, so letting go after a hold has turned the cards does not open the trophy as
    // well.
    if (stroke.isSwipe())
        turn(stroke.travel.x() < 0 ? +1 : -1);
    else if (stroke.isTap() && stroke.duration <= longestTap)
        openCurrentTrophy();
}

} // namespace velk
