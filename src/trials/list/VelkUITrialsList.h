#pragma once

#include "account/state/RegistrationForm.h"
#include "frame/menu/EventCodePrompt.h"
#include "frame/reading/ListRead.h"
#include "platform/scene/RowModel.h"
#include "trials/common/SearchableScreen.h"
#include "trials/list/PanelTrial.h"
#include "trophy/state/VelkEvent.h"

namespace velk {

/// The trials that the user can join or took part in or, in own mode, the events that they organise.
class VelkUITrialsList : public SearchableScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool ownMode MEMBER m_ownMode CONSTANT)
    Q_PROPERTY(bool codeApplied MEMBER m_codeApplied NOTIFY codeAppliedChanged)
    Q_PROPERTY(velk::ListRead* read READ read CONSTANT)

public:
    VelkUITrialsList();

    /// Reads the trials of the user, also again after a read that failed.
    Q_INVOKABLE void GetTrials();
    Q_INVOKABLE void OnCodeChange();
    Q_INVOKABLE void OnClickCodeOk();
    Q_INVOKABLE void clearCodeFilter();
    Q_INVOKABLE void onClickTuto() { tutoEvent.hide(); }
    Q_INVOKABLE void hideBlocsPanel();
    void OnClickReturn();
    void goBack() override { OnClickReturn(); }

    // The buttons of a row and their dialogs (VelkUITrialsListActions.cpp)
    Q_INVOKABLE void OnClickParticipants(const QString& id);
    Q_INVOKABLE void OnClickResultats(const QString& id);
    Q_INVOKABLE void OnClickTrophies(const QString& id);
    Q_INVOKABLE void OnClickCommuniquer(const QString& id);
    Q_INVOKABLE void OnClickModifier(const QString& id);
    Q_INVOKABLE void onClickMainButton(const QString& id);
    Q_INVOKABLE void OnClickAutreParticipant(const QString& id);
    Q_INVOKABLE void OnClickOuiInscriptionAutreEpreuve();
    Q_INVOKABLE void onConfirmBlocCodeEvent();
    Q_INVOKABLE void onClickTrialCreate();
    Q_INVOKABLE void onClickDustbin(const QString& id);
    Q_INVOKABLE void onConfirmSuppression();
    Q_INVOKABLE void onClickCancelDelete() { PanelSupression.hide(); }

Q_SIGNALS:
    void codeAppliedChanged();

protected:
    void start() override;
    void stop() override;
    void showMatching(const QString& key) override;

private:
    using Action = std::function<void()>;

    ListRead* read() { return &m_read; }
    /// Gives a row to each trial that has none yet, and returns their ids, newest first.
    QStringList addRows(const QList<VelkTrialsData>& trials);
    Routine createImages(QStringList ids);
    /// Gives `onFound` the user's results at the races of an event.
    void findRaceResults(const QString& id, const QString& operation,
                         std::function<void(const QList<VelkEventPtr>&)> onFound);
    void change(const QString& id, const std::function<void(PanelTrial&)>& edit);
    const PanelTrial* row(const QString& id) const;

    Routine HideTuto();
    void finishTutorial();
    /// The latest call replaces a search that still waits for the one in flight.
    void codeModified(bool showErrorMessage);
    Routine searchAfterTheOneInFlight(Owner, bool showErrorMessage);
    void GetTrialsByCode(const QString& code, bool showErrorMessage);
    void SetCodeFilter(const QString& code);
    void setCodeApplied(bool applied);

    /// Makes that row's trial the current one. False when the row is gone.
    bool select(const QString& id);
    void openTrialScreen(const QString& scene);
    void OnClickVoirMonTrophee();
    void OnClickJeParticipe();
    void OnClickRetrieveTrophy();
    void OnClickAccessTrophy();
    /// Runs `action`, after asking for the current trial's code when registering needs it.
    void withCode(Action action);
    void registrationMeCallBack(const QString& id, const RegistrationOutcome& outcome);
    void onClickDeletePrivateTrial(const QString& id);

    RowModel<PanelTrial> iTrialList;
    VelkTrialsData CurrentTrial;
    Action m_afterCode;
    bool m_ownMode;
    bool m_codeApplied = false;
    ListRead m_read{this};
    bool GetTrialsByCodeFinished = true;
    Scope m_nextSearch;

    RegistrationDone m_registrationDone{this};
    ui::Label TitleText{this, "Title"};
    ui::Object noTrial{this, "NoTrial"};
    ui::Field codeHaut{this, "codeHaut"};
    ui::Object tutoEvent{this, "tutoEvent"};
    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Object panelCodeEvent{this, "panelCodeEvent"};
    ui::Field codeBloc{this, "codeBloc"};
    ui::Object PanelNoEventWithThisCode{this, "PanelNoEventWithThisCode"};
    ui::Object PanelNoPublicInfo{this, "PanelNoPublicInfo"};
    ui::Object PanelDejaParticipant{this, "PanelDejaParticipant"};
    ui::Label PanelSupression{this, "PanelSupression"};
    ui::Object m_notDeleted{this, "NotDeleted"};
    ui::Object m_notRead{this, "NotRead"};
    ui::Object m_codeNotChecked{this, "CodeNotChecked"};
};

} // namespace velk
