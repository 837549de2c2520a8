#pragma once

#include "backend/participants/ParticipantRecords.h"
#include "platform/scene/RowModel.h"
#include "trials/common/TrialScreen.h"

namespace velk {

/// The participants of a trial, as far as the viewer may see them. An organiser can certify, hide, remove
/// and notify them.
class VelkUITrialUserParticipantList : public TrialScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool organiser READ AddUserPermitted NOTIFY trialChanged)
    Q_PROPERTY(bool notifying MEMBER m_notifying NOTIFY notifyingChanged)

public:
    VelkUITrialUserParticipantList();

    // `id` is that of the participant's account.
    Q_INVOKABLE void deleteParticipant(const QString& id);
    Q_INVOKABLE void deleteParticipantConfirmed();
    Q_INVOKABLE void onClickCertifier(const QString& id) { setVerified(id, true); }
    Q_INVOKABLE void onClickCertifie(const QString& id) { setVerified(id, false); }
    Q_INVOKABLE void ToggleHideParticipant(const QString& id);
    Q_INVOKABLE void OnClickPanelCertifier();
    /// Sends the notification; once it is sent, leaves.
    Q_INVOKABLE void ButtonValider();
    void hidePanelBloc() override;

    bool AddUserPermitted() const { return CurrentTrial.user_trial.add_users_permitted; }

Q_SIGNALS:
    void trialChanged();
    void notifyingChanged();

protected:
    void start() override;
    void showTrial() override;
    void readTrialAgain() override { GetUsers(); }
    void showMatching(const QString& key) override;

private:
    struct Row {
        VelkTrialUsersData user;
        VelkTrialUsersData3 registration;
        QString name;
        QString info;
        /// The name, the number and the address, each in its search form, one a line.
        QString key;
    };

    void GetUsers();
    void showUsers(const QList<VelkTrialUsersData2>& participants);
    bool manages(const VelkTrialUsersData& user) const;
    QString infoOf(const VelkTrialUsersData3& registration) const;
    void showRowCount() const;
    const Row* rowOf(const QString& id) const;
    void change(const QString& id, const std::function<void(Row&)>& edit);
    void setVerified(const QString& id, bool verified);
    /// The failure branch of a change to one row, which `popup` tells of.
    std::function<void(const Failure&)> notChanged(const ui::Object& popup, const QString& operation);
    void AvertirParticipants(const VelkTrialUserListBody& body);
    void showNotified(int count);
    void setNotifying(bool notifying);

    RowModel<Row> iUserList;
    QString userIdToDelete;
    bool participantsAvertis = false;
    bool m_removing = false;
    bool m_notifying = false;

    ui::Label ButtonParticipants{this, "ButtonParticipants"};
    ui::Object PanelCertifier{this, "BannerCertifier"};
    ui::Toggle toggleEmail{this, "toggleEmail"};
    ui::Toggle toggleSms{this, "toggleSms"};
    ui::Label TextButtonAvertir{this, "ButtonAvertir"};
    ui::Label AvertissementReussi{this, "AvertissementReussi"};
    ui::Object PanelEchecAvertissement{this, "PanelEchecAvertissement"};
    ui::Object m_notCertified{this, "NotCertified"};
    ui::Object m_notHidden{this, "NotHidden"};
    ui::Object m_notRemoved{this, "NotRemoved"};
    ui::Object m_notNotified{this, "NotNotified"};
    ui::Label PanelConfirmDeleteParticipant{this, "PanelConfirmDeleteParticipant"};
};

} // namespace velk
