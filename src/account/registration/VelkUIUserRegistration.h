#pragma once

#include "account/phone/PhoneRow.h"
#include "account/state/RegistrationForm.h"
#include "frame/state/VelkUser.h"
#include "platform/scene/Screen.h"

namespace velk {

/// The one form that registers a person for a trial. Open it with `openRegistrationForm`.
class VelkUIUserRegistration : public Screen, public RegistrationForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(QStringList suggestions READ suggestions NOTIFY suggestionsChanged)

public:
    VelkUIUserRegistration();

    void configure(RegistrationConfiguration configuration) override;
    void ShowPanelCreateParticipant(bool clear);

    Q_INVOKABLE void ConfirmButton();
    Q_INVOKABLE void onClicAnnuler();
    Q_INVOKABLE void closeRegistration() { unloadScene(); }
    Q_INVOKABLE void hideBlocsPanel();
    Q_INVOKABLE void onTrialChange(int value);
    Q_INVOKABLE void onPasswordForgotten();
    Q_INVOKABLE void OnclickConditionsGenerales();
    /// Marks what is typed wrong so far; an empty row is not wrong yet.
    Q_INVOKABLE void hideSelectedInput();
    Q_INVOKABLE void emailAnalyse();
    Q_INVOKABLE static QString asName(const QString& text);

    // People whom the organiser has pre-registered (VelkUIUserRegistrationSuggestions.cpp)
    Q_INVOKABLE void onFieldValueChange(const QString& text);
    Q_INVOKABLE void onClickPreUser(int index);
    QStringList suggestions() const;

Q_SIGNALS:
    void suggestionsChanged();
    void faultsMarked();

protected:
    void start() override;

private:
    void clearFields();
    void formatBlocUser();
    void fillFromUser();
    void GetChildsTrials();
    /// The trials to choose from; when there are none, the translation of `whenNoneKey` says why.
    void showTrials(const QList<VelkTrialsData>& trials, const QString& whenNoneKey);
    void showTeams();
    void showPasswordLabel(const QString& key);
    bool validate();

    QString GetCurrentTrialId() const;
    QString teamNumber() const;
    QDate birthDate() const;
    bool authentified() const { return !m_form.passwordOn; }
    QString token() const;
    static int genderOption(const QString& gender);
    static QString genderValue(int option);

    void SearchPreUser();
    void showSuggestions(const QList<VelkPreUsersResponseData>& people);
    /// Also drops the searches under way, whose late replies would replace those of a newer one.
    void forgetSuggestions();

    // The four saves (VelkUIUserRegistrationSaves.cpp)
    void save();
    VelkTrialUserBody getActualTrialUser() const;
    /// The same without what hidden rows hold.
    VelkTrialUserBody shownTrialUser() const;
    void SaveMyParticipation(const RegistrationOutcome& outcome);
    void AddMeToTrial(RegistrationOutcome outcome);
    void SavePreUser(const RegistrationOutcome& outcome, const VelkTrialUserBody& person);
    void SaveAutreParticipant(const RegistrationOutcome& outcome, const VelkTrialUserBody& person);
    void RegisterParticipant(RegistrationOutcome outcome, const VelkTrialUserBody& person);
    void takeAddedPeople(RegistrationOutcome outcome, const VelkTrialUsersResponse2& reply);
    void beginSending(bool showCircle);
    void fail(const ui::Object& message);
    /// Fails with the popup that says the registration was not saved, and whether it was refused.
    void notSaved(const QString& cause);
    void finish(const RegistrationOutcome& outcome);

    RegistrationConfiguration m_form;
    QList<VelkTrialsData> DropTrial; ///< Option 0 is the prompt, so option n is trial n - 1.
    QList<VelkPreUsersResponseData> preUsersList;
    Scope m_searches;
    Scope m_emailCheck;
    bool m_sending = false;
    /// What this form last saved of the profile.
    VelkUser::ProfileFields m_savedNames;

    ui::Label m_title{this, "TextTitreNomEvenement"};
    ui::Label EventNameTitle{this, "EventNameTitle"};
    ui::Object PanelNouveauParticipant{this, "PanelNouveauParticipant"};
    ui::Object PanelParticipantExiste{this, "PanelParticipantExiste"};
    ui::Object PanelParticipantExisteUser{this, "PanelParticipantExisteUser"};
    ui::Object PanelSaveEchec{this, "PanelSaveEchec"};
    ui::Object PanelMdpIncorrect{this, "PanelMdpIncorrect"};
    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Object ButtonAnnuler{this, "ButtonAnnuler"};

    ui::Choice trialfield{this, "trialfield"};
    ui::Choice genderfield{this, "genderfield"};
    ui::Field lastnamefield{this, "lastnamefield"};
    ui::Field firstnamefield{this, "firstnamefield"};
    ui::Field birthdayfield{this, "birthdayfield"};
    ui::Field emailfield{this, "emailfield"};
    ui::Field passwordfield{this, "passwordfield"};
    ui::Object PanelPhone{this, "PanelPhone"};
    PhoneRow m_phone{this, "phonefield"};
    ui::Choice teamfield{this, "teamfield"};
    ui::Field bibfield{this, "bibfield"};
    ui::Field info1field{this, "info1field"};
    ui::Field info2field{this, "info2field"};
    ui::Field rankfield{this, "rankfield"};
    ui::Field ranktextfield{this, "ranktextfield"};
    ui::Object PanelGeneralConditions{this, "PanelGeneralConditions"};
    ui::Toggle generalconditionfield{this, "generalconditionfield"};

    ui::Object incorrectTrial{this, "incorrectTrial"};
    ui::Object incorrectGender{this, "incorrectGender"};
    ui::Object incorrectLastName{this, "incorrectLastName"};
    ui::Object incorrectFirstName{this, "incorrectFirstName"};
    ui::Object incorrectBirthday{this, "incorrectBirthday"};
    ui::Object incorrectEmail{this, "incorrectEmail"};
    ui::Object incorrectPassword{this, "incorrectPassword"};
    ui::Object incorrectPhone{this, "incorrectPhone"};
    ui::Object incorrectBib{this, "incorrectBib"};
    ui::Object incorrectInfo1{this, "incorrectInfo1"};
    ui::Object incorrectInfo2{this, "incorrectInfo2"};
    ui::Object incorrectRank{this, "incorrectRank"};
    ui::Object incorrectRankText{this, "incorrectRankText"};
    ui::Object incorrectGeneralConditions{this, "incorrectGeneralConditions"};
};

} // namespace velk
