#include "wizard/trial/VelkUITrialCreateListeEpreuves.h"

#include "frame/core/VelkParameters.h"
#include "frame/state/VelkErrorHandler.h"

namespace velk {
namespace {

const SceneRegistration<VelkUITrialCreateListeEpreuves> scene(SceneNames::TRIAL_CREATE_LIST_EPREUVE,
                                                              "wizard/trial/EventTrials.qml");

QString labelOf(const TrialPtr& trial)
{
    return trial->subname.isEmpty() ? trial->name : trial->name + " - " + trial->subname;
}

} // namespace

VelkUITrialCreateListeEpreuves::VelkUITrialCreateListeEpreuves()
    : Screen("VelkUITrialCreateListeEpreuvesManager"), iTrialList{{"label", labelOf}}
{
}

void VelkUITrialCreateListeEpreuves::start()
{
    scrollViewObject.setModel(&iTrialList);
    createImages();
}

Routine VelkUITrialCreateListeEpreuves::createImages()
{
    // The trials may still be on their way when the list opens.
    co_await until([] { return !wizard().ChildsTrial.isEmpty() || wizard().childrenRead.settled(); });
    const auto& read = wizard().childrenRead;
    setReadFailed(wizard().ChildsTrial.isEmpty() && !read.succeeded());
    iTrialList.reset(wizard().ChildsTrial);
}

void VelkUITrialCreateListeEpreuves::readAgain()
{
    setReadFailed(false);
    wizard().GetChildsTrials();
    createImages();
}

void VelkUITrialCreateListeEpreuves::setReadFailed(bool failed)
{
    if (std::exchange(m_readFailed, failed) != failed)
        Q_EMIT readFailedChanged();
}

void VelkUITrialCreateListeEpreuves::OnClickTrial(int num)
{
    const TrialPtr* trial = iTrialList.at(num);
    if (!trial || loadingCircle.shown())
        return;
    if (m_deleting)
        return DeleteTrial(*trial);
    wizard().currentChildTrialNum = int(wizard().ChildsTrial.indexOf(*trial));
    wizard().NavigateForward(sceneName(), SceneNames::TRIAL_CREATE_EPREUVE);
}

void VelkUITrialCreateListeEpreuves::onClickTrialDuplication1()
{
    QStringList DropTrialText;
    std::ranges::transform(iTrialList.all(), std::back_inserter(DropTrialText), labelOf);
    epreuveToDuplicate.setOptions(DropTrialText);
    PanelDuplication.setShown(!DropTrialText.isEmpty());
}

void VelkUITrialCreateListeEpreuves::addTrial(int numToDuplicate)
{
    if (loadingCircle.shown() || iTrialList.all().isEmpty())
        return;
    hidePanelBlocs();
    loadingCircle.show();
    const Promise<bool> creation = wizard().DuplicateChildTrial(numToDuplicate);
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
        iTrialList.reset(wizard().ChildsTrial);
        if (!deleted)
            return showFailure(PanelEchecCreation, wizard().saveFailure);
        onClickCross();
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
