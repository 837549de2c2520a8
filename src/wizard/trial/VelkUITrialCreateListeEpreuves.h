/*
 * Keeps the rows, the delete mode and the read state of a screen whose trials belong to the
 * wizard. start() launches createImages(), and readAgain() launches it again after a failed read.
 * Clicks arrive as row numbers and are turned into trials through iTrialList.
 */
#pragma once

#include "frame/reading/ListRead.h"
#include "platform/scene/RowModel.h"
#include "platform/scene/Screen.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {

/// The trials of an event that has several: open, add, duplicate or delete one.
class VelkUITrialCreateListeEpreuves : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool deleting MEMBER m_deleting NOTIFY modeChanged)
    Q_PROPERTY(velk::ListRead* read READ read CONSTANT)

public:
    VelkUITrialCreateListeEpreuves();

    Q_INVOKABLE void OnClickTrial(int num);
    // The event's own number takes the place of a row's position, so both ways of adding share
    // addTrial().
    Q_INVOKABLE void onClickCreateChildTrial() { addTrial(VelkTrialCreateManager::theEvent); }
    Q_INVOKABLE void onClickTrialDuplication1();
    Q_INVOKABLE void onClickTrialDuplication2() { addTrial(epreuveToDuplicate.index()); }
    Q_INVOKABLE void onClickDustbin() { setDeleting(true); }
    Q_INVOKABLE void onClickCross() { setDeleting(false); }
    Q_INVOKABLE void hidePanelBlocs();
    Q_INVOKABLE void OnClickOK() { wizard().NavigateBackward(); }
    Q_INVOKABLE void onClickBackPanel() { OnClickOK(); }
    ListRead* read() { return &m_read; }

Q_SIGNALS:
    void modeChanged();

protected:
    void start() override;

private:
    // A coroutine: it returns to its caller while it waits for the trials, so the rows may be
    // filled later.
    Routine createImages();
    // Changes of mode made in C++ go through here, since writing m_deleting directly would not
    // emit modeChanged().
    void setDeleting(bool deleting);
    void readAgain();
    void addTrial(int numToDuplicate);
    void DeleteTrial(const TrialPtr& trial);

    // Rows hold pointers to trials, which lets a clicked row be found again in the wizard's list.
    RowModel<TrialPtr> iTrialList;
    bool m_deleting = false;
    ListRead m_read{this};

    ui::List scrollViewObject{this, "scrollViewObject"};
    // Also the busy flag: row clicks and additions are ignored while it is shown.
    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Object PanelEchecCreation{this, "PanelEchecCreation"};
    ui::Object PanelDuplication{this, "PanelDuplication"};
    ui::Choice epreuveToDuplicate{this, "epreuveToDuplicate"};
};

} // namespace velk
