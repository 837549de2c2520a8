/*
 * Handles what the user does in the viewer: gestures, tutorials, the hand-over to the hologram and
 * back, and the correction of a result. `start` reads where the user came from, opens the first
 * event and lets the tutorials follow once the build is done. Overlays borrow the trophy by hiding
 * `canvasTrophy` and moving the shared pieces, so each way in has its way back: `lendToHologram`
 * with `restoreAfterHologram`, `present` with `showInfo`.
 */
#include "trophy/viewer/VelkUITrophy.h"

#include "backend/results/VelkUserResultsAPIClientGeneric.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUITuto.h"
#include "platform/device/Preferences.h"
#include "trophy/viewer/PlaceTexts.h"

namespace velk {
namespace {

const SceneRegistration<VelkUITrophy> scene(SceneNames::TROPHY, "trophy/viewer/Trophy.qml");

constexpr auto managerName = "VelkUITrophyManager";
constexpr auto turnTutorial = "TutoAnim";
constexpr auto zoomTutorial = "TutoAnim2";

void markDone(const QString& tutorial)
{
    // Gestures ask at every move of a finger, and a mark is a file.
    if (VelkUITuto::TutoToShow(tutorial))
        VelkUITuto::TutoDone(tutorial);
}

} // namespace

VelkUITrophy::VelkUITrophy() : ExamineScreen(managerName) {}

VelkUITrophy* VelkUITrophy::find()
{
    return scenes().find<VelkUITrophy>(managerName);
}

void VelkUITrophy::start()
{
    ExamineScreen::start();
    Preferences& preferences = service<Preferences>();
    fromRemise = preferences.text(PreferenceKeys::TrophySceneOrigin) == "Remise";
    // Erased once read, or the next opening from elsewhere would forbid swipes too.
    if (fromRemise)
        preferences.setText(PreferenceKeys::TrophySceneOrigin, "");
    openFirstEvent();
    showTuto();
}

int VelkUITrophy::eventNum() const
{
    // Gives -1 when the event is not in the list, which `neighbour` treats as position 0.
    return int(VelkUser::Instance().EventList.indexOf(m_event));
}

VelkUITrophy::Caption VelkUITrophy::caption() const
{
    // The recipes hold the event, not the viewer, so they still word this result after the viewer
    // has moved on or closed.
    return {[event = m_event] { return event ? event->eventName : QString(); },
            [event = m_event] { return event ? event->epreuve : QString(); }, m_placeLine, txtUser.text(),
            txtTeam.text()};
}

void VelkUITrophy::setModeExaminer()
{
    ExamineScreen::setModeExaminer();
    if (modeUI == ViewMode::Examine)
        onDrag();
}

void VelkUITrophy::onStroke(const Stroke& stroke)
{
    // A swipe to the left has a negative x and brings the next event.
    if (stroke.isSwipe() && !fromRemise)
        stroke.travel.x() < 0 ? turnRight() : turnLeft();
    else if (stroke.isTap())
        setModeExaminer();
}

void VelkUITrophy::onDrag()
{
    markDone(turnTutorial);
    updateTutorials();
}

void VelkUITrophy::onZoomIn()
{
    markDone(zoomTutorial);
    tutoAnim2.hide();
}

Routine VelkUITrophy::showTuto()
{
    const auto built = [this] { return createFinished; };
    co_await until(built);
    co_await seconds(2);
    updateTutorials();
}

void VelkUITrophy::updateTutorials()
{
    const bool allowed = modeUI != ViewMode::Presentation && exhibit.Obj;
    tutoAnim.setShown(allowed && VelkUITuto::TutoToShow(turnTutorial));
    // One hint at a time: zooming is taught only while the hint for turning is not on show.
    tutoAnim2.setShown(allowed && !tutoAnim.shown() && VelkUITuto::TutoToShow(zoomTutorial));
}

void VelkUITrophy::showDocuments()
{
    scenes().add(SceneNames::DOCUMENTS);
}

void VelkUITrophy::showHolo()
{
    scenes().add(SceneNames::HOLOGRAM);
}

// The negative x of the scale makes the mirror: a rest scale of 2 in each direction and a zoom of
// 1.5 give (-3, 3, 3). The rotation stays as the user left it.
void VelkUITrophy::lendToHologram(QVector3D place)
{
    canvasTrophy.hide();
    setViewShown(false);
    backdrop.setVeiled(true);
    // Were the scale left to drift back to rest, it would undo the mirror.
    ObjScaleWanted = exhibit.origineS * exhibit.zoom() * QVector3D(-1, 1, 1);
    for (world::Node* piece : exhibit.pieces())
        piece->setTransform({place, piece->localRotation(), ObjScaleWanted});
}

// The pieces return to their place and scale at rest, so the user's turn is kept but the zoom is
// not.
void VelkUITrophy::restoreAfterHologram()
{
    canvasTrophy.show();
    setViewShown(true);
    backdrop.setVeiled(false);
    ObjScaleWanted = exhibit.origineS;
    for (world::Node* piece : exhibit.pieces())
        piece->setTransform({exhibit.origineP, piece->localRotation(), exhibit.origineS});
}

void VelkUITrophy::present()
{
    modeUI = ViewMode::Presentation;
    tourne = false;
    CamWantedPosition = {0, -0.055f, 0};
    exhibit.resetToRest();
    canvasTrophy.hide();
    updateTutorials();
}

void VelkUITrophy::showInfo()
{
    exitModeExaminer();
    tourne = true;
    exhibit.resetToRest();
    canvasTrophy.show();
    IconeExaminer.hide();
    showTuto();
}

void VelkUITrophy::ShowModifyResultPopup(bool show)
{
    if (show && m_event) {
        const OfficialResult official = officialResult(*m_event);
        m_officialRank.compose([event = m_event] { return officialResult(*event).rank; });
        m_officialResult.setText(official.text);
        NewRankInput.setText(QString::number(m_event->resultNumber));
        NewResultInput.setText(m_event->resultTxt);
    }
    ModifyResultPopup.setShown(show && m_event);
}

void VelkUITrophy::OnClickConfirmNewResult()
{
    if (!m_event || m_sending.shown())
        return;
    using Reply = VelkServerResponseGeneric<VelkRecoverData2>;
    // Taken now, because the user may swipe on or type again before the reply comes. Text that is
    // no number gives rank 0, which reads as no rank.
    const VelkEventPtr event = m_event;
    const int rank = NewRankInput.text().toInt();
    const QString text = NewResultInput.text();
    // Tied to the session rather than the viewer, so that the correction reaches the event even
    // when this screen has closed.
    const auto store = [=](const Reply& reply) {
        event->originalNumber = reply.data.original_rank;
        event->originalResultTxt = reply.data.original_rank_text;
        event->resultNumber = rank;
        event->resultTxt = text;
    };
    const auto showAgain = [this, event](const Reply&) {
        // The user has moved on, and the trophy now on show belongs to another event.
        if (event != m_event)
            return;
        ModifyResultPopup.hide();
        // Under an overlay the trophy is not ours to move, but it can still be engraved.
        createFinished&& canvasTrophy.shown() ? void(Create()) : showChangedResult(*event);
    };

    m_sending.show();
    // `store` goes first because `showAgain` engraves from the event it has just updated.
    // `m_sending` also blocks a second confirmation, so it is hidden on every outcome.
    accepted(VelkUserResultsAPIClientGeneric::Instance().UpdateRankText(event->userResultId, rank, text),
             [](const Reply& reply) { return reply.hasData; })
        .then(VelkUser::Instance().session(), store)
        .then(this, showAgain)
        .always(this, [this] { m_sending.hide(); });
}

} // namespace velk
