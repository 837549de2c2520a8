/*
 * Runs the list of an event's trials. createImages() waits for the wizard's child trials and
 * copies them into iTrialList, and a click then opens or deletes a row according to m_deleting.
 * Adding and deleting go through the wizard, show loadingCircle until the answer comes, and then
 * bring the rows up to date. Opening and adding wait until the first read has succeeded.
 */
#include "wizard/trial/VelkUITrialCreateListeEpreuves.h"

#include "frame/core/VelkParameters.h"
#include "frame/state/VelkErrorHandler.h"

namespace velk {
namespace {

const SceneRegistration<VelkUITrialCreateListeEpreuves> scene(SceneNames::TRIAL_CREATE_LIST_EPREUVE,
                                                              "wizard/trial/EventTrials.qml");

QString labelOf(const TrialPtr& trial)
{
    // A trial named "Run" with the subname "10 km" is labelled "Run - 10 km".
    return trial->subname.isEmpty() ? trial->name : trial->name + " - " + trial->subname;
}

} // namespace

VelkUITrialCreateListeEpreuves::VelkUITrialCreateListeEpreuves()
    : Screen("VelkUITrialCreateListeEpreuvesManager"), iTrialList{{"label", labelOf}}
{
}

void VelkUITrialCreateListeEpreuves::start()
{
    // The model is attached while still empty, and createImages() fills it later.
    scrollViewObject.setModel(&iTrialList);
    createImages();
}

Routine VelkUITrialCreateListeEpreuves::createImages()
{
    m_read.start();
    // The trials may still be on their way when the list opens.
    co_await until([] { return !wizard().ChildsTrial.isEmpty() || wizard().childrenRead.settled(); });
    iTrialList.reset(wizard().ChildsTrial);
    // A failed read counts only when there is nothing to show.
    if (const auto& read = wizard().childrenRead; wizard().ChildsTrial.isEmpty() && !read.succeeded())
        // Reported here too, so that the connection overlay's retry fills this list.
        m_read.fail(read.failure(), [this] { readAgain(); },
                    {.origin = this, .operation = "GetChildsTrials"});
    else
        m_read.succeed();
}

void VelkUITrialCreateListeEpreuves::readAgain()
{
    // The new read must start first: createImages() would otherwise find the earlier read already
    // settled and report its failure again.
    wizard().GetChildsTrials();
    createImages();
}

void VelkUITrialCreateListeEpreuves::OnClickTrial(int num)
{
    const TrialPtr* trial = iTrialList.at(num);
    // A row number without a trial gives null and is ignored, as is a click while loading or
    // before the list is read.
    if (!trial || loadingCircle.shown() || !m_read.ready())
        return;
    if (m_deleting)
        return DeleteTrial(*trial);
    // The wizard needs the position in its own list, so the trial is looked up there instead of
    // passing on the row number.
    wizard().currentChildTrialNum = int(wizard().ChildsTrial.indexOf(*trial));
    wizard().NavigateForward(sceneName(), SceneNames::TRIAL_CREATE_EPREUVE);
}

void VelkUITrialCreateListeEpreuves::onClickTrialDuplication1()
{
    QStringList DropTrialText;
    std::ranges::transform(iTrialList.all(), std::back_inserter(DropTrialText), labelOf);
    epreuveToDuplicate.setOptions(DropTrialText);
    // The labels follow the order of the rows, and the index chosen here is what addTrial()
    // receives. With no rows the panel stays closed.
    PanelDuplication.setShown(!DropTrialText.isEmpty());
}

void VelkUITrialCreateListeEpreuves::addTrial(int numToDuplicate)
{
    if (loadingCircle.shown() || !m_read.ready())
        return;
    hidePanelBlocs();
    loadingCircle.show();
    const Promise<bool> creation = wizard().DuplicateChildTrial(numToDuplicate);
    // last() is evaluated now, not when the answer comes. It relies on DuplicateChildTrial()
    // having added the new trial to ChildsTrial before it returns.
    creation.then(this, [this, trial = wizard().ChildsTrial.last()](bool created) {
        loadingCircle.hide();
        created ? iTrialList.append(trial) : showFailure(PanelEchecCreation, wizard().saveFailure);
    });
}

void VelkUITrialCreateListeEpreuves::DeleteTrial(const TrialPtr& trial)
{
    loadingCircle.show();
    wizard().deleteChildTrial(trial).then(this, [this](bool deleted) {
        loadingCircle.hide();
        // The rows are taken from the wizard before the result is looked at, so they match its
        // list after a failure too.
        iTrialList.reset(wizard().ChildsTrial);
        if (!deleted)
            return showFailure(PanelEchecCreation, wizard().saveFailure);
        onClickCross();
        // Without trials there is nothing left to list: the wizard is pointed back at the event
        // before the screen is left.
        if (wizard().ChildsTrial.isEmpty()) {
            wizard().currentChildTrialNum = VelkTrialCreateManager::theEvent;
            wizard().NavigateBackward();
        }
    });
}

void VelkUITrialCreateListeEpreuves::setDeleting(bool deleting)
{
    m_deleting = deleting;
    Q_EMIT modeChanged();
}

void VelkUITrialCreateListeEpreuves::hidePanelBlocs()
{
    PanelEchecCreation.hide();
    PanelDuplication.hide();
}

} // namespace velk
