/*
 * Declares the form for one co-organiser, built on the wizard's common section. QML reports
 * typing, suggestion taps and toggle taps; fill() and save() connect the inputs to the wizard's
 * records. The base class handles change tracking, the spinner and the retry, and this class adds
 * the user search, the check for missing rights and the deletion.
 */
#pragma once

#include "wizard/section/WizardSection.h"

namespace velk {

/// One co-organiser: a user, found by name, and their five rights.
class VelkUITrialCreateOrgaInfo : public WizardSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    /// The labels of `preOrganizersList`; one that repeats an earlier label is empty.
    Q_PROPERTY(QStringList suggestions MEMBER m_suggestions NOTIFY suggestionsChanged)

public:
    // Takes the field's new text, but uses it only to see whether there is something to search
    // for.
    Q_INVOKABLE void onFieldValueChange(const QString& text);
    // `num` is a position in `suggestions`, counted from 0.
    Q_INVOKABLE void onClickUser(int num);

    // In these pairs the On handler switches the toggle off and the Off handler switches it on:
    // the name tells the state that was tapped, not the result.
    Q_INVOKABLE void onClickParticipantsOn() { participants.setOn(false); }
    Q_INVOKABLE void onClickParticipantsOff() { participants.setOn(true); }
    Q_INVOKABLE void onClickMedalOn() { medal.setOn(false); }
    Q_INVOKABLE void onClickMedalOff() { medal.setOn(true); }
    Q_INVOKABLE void onClickResultsOn() { results.setOn(false); }
    Q_INVOKABLE void onClickResultsOff() { results.setOn(true); }
    Q_INVOKABLE void onClickOrganizerOn() { organizer.setOn(false); }
    Q_INVOKABLE void onClickOrganizerOff() { organizer.setOn(true); }
    Q_INVOKABLE void onClickEventOn();
    Q_INVOKABLE void onClickEventOff() { eventAccess.setOn(true); }

    // Also what a retry after a failed save calls, so the checks run again.
    void OnClickOK() override;
    Q_INVOKABLE void OnClickContinueNoRightSelected();
    Q_INVOKABLE void HideBlocNoRightsSelected() { BlocNoRightsSelected.hide(); }
    Q_INVOKABLE void OnClickDeleteOrga();
    Q_INVOKABLE void OnClickConfirmDelete();
    Q_INVOKABLE void OnClickCancelDelete() { BlocSuppression.hide(); }

Q_SIGNALS:
    void suggestionsChanged();

protected:
    void fill() override;
    Promise<bool> save() override;

private:
    Routine SearchUser(Owner);
    void suggest(const QList<VelkUsersResponseData>& users);
    bool grantsSomething() const;

    // User and rights ids as they were when the form was filled. Picking another user leaves them
    // alone, and both are empty for a new organiser.
    QString initialUserId;
    QString initialUserTrialId;
    // True until the user agrees to save without granting a right.
    bool _CheckIfNoRightsSelected = true;
    // At most three users, in the same order as m_suggestions.
    QList<VelkUsersResponseData> preOrganizersList;
    QStringList m_suggestions;
    // Owner of the current search, renewed at each change of the name.
    Scope m_search;
    // Set while a request is out, even one whose reply is no longer wanted.
    bool m_searchInFlight = false;

    ui::Label subTitle{this, "Subtitle"};
    ui::Field organizerName{this, "organizerName"};
    ui::Object organizerError{this, "organizerError"};
    ui::Toggle participants{this, "participants"};
    ui::Toggle medal{this, "medal"};
    ui::Toggle results{this, "results"};
    ui::Toggle organizer{this, "organizer"};
    ui::Toggle eventAccess{this, "event"};
    ui::Object PanelPoubelle{this, "PanelPoubelle"};
    ui::Object BlocSuppression{this, "BlocSuppression"};
    ui::Label BlocSuppressionOrgaName{this, "BlocSuppressionOrgaName"};
    ui::Object BlocNoRightsSelected{this, "BlocNoRightsSelected"};
    ui::Object m_removalFailed{this, "RemovalFailed"};
};

} // namespace velk
