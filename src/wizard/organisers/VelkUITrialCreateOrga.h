/*
 * Declares the screen that lists co-organisers, together with the row type behind its list. QML
 * calls the click handlers, which switch the delete mode, open the detail screen or go back, while
 * the protected and private methods load the rows and act on them. Rows are addressed by their
 * number, not by their current place in the list.
 */
#pragma once

#include "frame/reading/ListRead.h"
#include "platform/scene/RowModel.h"
#include "platform/scene/Screen.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {

struct PanelOrganizerCreate {
    int num = 0; ///< Its position when the list was read; deleting other rows does not change it.
    VelkUserTrial userTrial;
    // True from the request to withdraw the rights until its reply.
    bool removing = false;
};

/// The co-organisers of the event or of one of its trials.
class VelkUITrialCreateOrga : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool deleting MEMBER m_deleting NOTIFY stateChanged)
    Q_PROPERTY(velk::ListRead* read READ read CONSTANT)

public:
    VelkUITrialCreateOrga();

    Q_INVOKABLE void OnClickUserTrial(int num);
    // Goes through the property system so that stateChanged is emitted; assigning m_deleting
    // directly would leave QML bindings stale.
    Q_INVOKABLE void onClickDustbin() { setProperty("deleting", true); }
    Q_INVOKABLE void onClickCross() { setProperty("deleting", false); }
    // An empty value tells the detail screen that there are no rights to edit yet.
    Q_INVOKABLE void onClickAddOrganizer() { openDetail({}); }
    Q_INVOKABLE void onClickOK() { wizard().NavigateBackward(); }
    Q_INVOKABLE void onClickBackPanel() { wizard().NavigateBackward(); }
    ListRead* read() { return &m_read; }

Q_SIGNALS:
    void stateChanged();

protected:
    void start() override;

private:
    void GetUsersTrial(const QString& trialId);
    void showRows(const QList<VelkUserTrial>& organisers);
    void DeleteUserTrial(int num);
    void openDetail(std::optional<VelkUserTrial> userTrial);

    RowModel<PanelOrganizerCreate> iOrganizerList;
    // Decides what a tap on a row does: open it, or remove it.
    bool m_deleting = false;
    ListRead m_read{this};
    ui::Label subTitle{this, "Subtitle"};
    ui::List scrollContent{this, "scrollContent"};
    ui::Object m_reading{this, "Reading"};
    ui::Object m_removalFailed{this, "RemovalFailed"};
    ui::Object m_notRead{this, "NotRead"};
};

} // namespace velk
