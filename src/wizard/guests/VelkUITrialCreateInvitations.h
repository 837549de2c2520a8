/*
 * Declares the guests' screen and the row type its list model holds. The page reaches the screen
 * through the properties and invokable methods, while the ui members stand for objects of the
 * scene, each given by its name. One optional trial, set when the screen starts, decides what is
 * read, whether people may be added and what each row says.
 */
#pragma once

#include "backend/registration/RegistrationRecords.h"
#include "frame/reading/ListRead.h"
#include "frame/router/RouterTargets.h"
#include "platform/scene/RowModel.h"
#include "wizard/guests/GuestImport.h"
#include "wizard/guests/TrialChoice.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {

struct RegistrationOutcome;

/// An invited person, as the row shows them.
struct PreUserPanel {
    // Identifies the row: showPeople() skips an id it has already met, and removeRow() deletes by
    // it.
    QString id;
    QString name;
    QString number;
    QString email;
    // Either the person's info1 or the name of their team, depending on whether the trial uses
    // teams.
    QString info;
};

/// The people who are invited when the event is launched. Additions and deletions are sent at once.
class VelkUITrialCreateInvitations : public Screen, public BackTarget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool privateFlow READ privateFlow CONSTANT)
    Q_PROPERTY(bool AddUserPermitted READ AddUserPermitted NOTIFY trialChanged)
    Q_PROPERTY(velk::GuestImport* guestImport READ guestImport CONSTANT)
    Q_PROPERTY(velk::ListRead* read READ read CONSTANT)

public:
    VelkUITrialCreateInvitations();

    // Exposed to the page as CONSTANT, so bindings are not told of a change: the wizard's flag has
    // to be settled before the scene opens.
    static bool privateFlow() { return wizard().FromCreatePrivateTrial; }
    // False as long as there is no trial, so the optional is not dereferenced while empty.
    bool AddUserPermitted() const { return trialToShow && trialToShow->user_trial.add_users_permitted; }
    GuestImport* guestImport() { return &m_import; }
    ListRead* read() { return &m_read; }

    Q_INVOKABLE void onClickOK() { goBack(); }
    Q_INVOKABLE void onClickBackPanel() { goBack(); }
    void goBack() override { wizard().NavigateBackward(); }
    Q_INVOKABLE void OnChildSelect(int dropdownIndex);

    Q_INVOKABLE void OnClickRecherche();
    Q_INVOKABLE void SetSearchFilter();

    Q_INVOKABLE void OnClickAddPreUser();
    Q_INVOKABLE void onConfirmSaveOk();
    Q_INVOKABLE void deletePreUser(const QString& Id);
    Q_INVOKABLE void deleteParticipantConfirmed();
    Q_INVOKABLE void hidePanelBloc();

Q_SIGNALS:
    void trialChanged();

protected:
    void start() override;

private:
    void useRegistrantWording();
    void GetPreUser();
    void showPeople(const QList<VelkPreUsersResponseData>& people);
    /// How many people the list holds, searched or not.
    void showCount();
    void removeRow(const QString& id);
    void clearSearchFilter();
    void registrationCallBack(const RegistrationOutcome& outcome);

    // Empty until start() has a trial from m_choice, and left empty when the choice gives none.
    std::optional<VelkTrialsData> trialToShow;
    RowModel<PreUserPanel> iPreUserList;
    // Set by deletePreUser() when the question is asked and read when it is confirmed.
    QString preUserIdToDelete;
    // True from the sending of a deletion until its reply, whether that is a success or a failure.
    bool m_deleting = false;
    ListRead m_read{this};
    TrialChoice m_choice{this};
    GuestImport m_import{this};

    ui::Label TxtTitre{this, "Title"};
    ui::Label TxtButton{this, "TxtButton"};
    ui::Label TxtAstuce{this, "TxtAstuce"};
    ui::Label NbreInvitations{this, "NbreInvitations"};
    ui::Field searchZone{this, "searchZone"};
    ui::List scrollContent{this, "scrollContent"};
    ui::Object m_reading{this, "Reading"};
    ui::Object PanelConfirmDeletePreUser{this, "PanelConfirmDeletePreUser"};
    // Shown over the deletion question when the request is refused.
    ui::Object m_notRemoved{this, "NotRemoved"};
    ui::Object m_notRead{this, "NotRead"};
    ui::Object PanelEnregistrementReussi{this, "PanelEnregistrementReussi"};
    ui::Label ParticipantJustAdded{this, "ParticipantJustAdded"};
};

} // namespace velk
