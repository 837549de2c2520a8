#pragma once

#include "backend/participants/ParticipantRecords.h"

#include <QObject>

#include <functional>
#include <optional>

namespace velk {

/// How the registration form ended. A cancel leaves every member as it is here.
struct RegistrationOutcome {
    bool success = false;
    QString trialId;
    VelkTrialUserBody participant;
    int rank = 0;
    std::optional<VelkConnectionData> tokens;  ///< Of an account that the form created or signed in.
    std::optional<VelkTrialUsersData4> result; ///< The signed-in user's, when the trial already has it.
};

/// Called once. The form never closes itself: call `closeRegistrationForm`, or load another scene.
using redirect = std::function<void(const RegistrationOutcome&)>;

enum class RegistrationMode {
    MeRegistration,      ///< The signed-in user registers.
    PreUserRegistration, ///< An organiser invites a person.
    OtherParticipant,    ///< The signed-in user registers somebody else.
    NewAccount,          ///< A visitor makes an account and registers; the only mode that asks a password.
};

struct RegistrationConfiguration {
    RegistrationMode mode = RegistrationMode::MeRegistration;
    QString trialId;
    QString title; ///< Replaces the form's own when not empty.
    QString EventNameTitle;
    QString GeneralConditionslabelLink;

    bool trialOn = false;
    bool genderOn = true;
    bool lastnameOn = true;
    bool firstnameOn = true;
    bool birthdayOn = true;
    bool emailOn = false;
    bool passwordOn = false;
    bool phoneOn = true;
    bool teamOn = false;
    bool bibOn = false;
    bool info1On = false;
    bool info2On = false;
    bool rankOn = false;
    bool rankTextOn = false;
    bool generalConditionsOn = false;

    bool lastnameRequired = true;
    bool firstnameRequired = true;
    bool birthdayRequired = false;
    bool emailRequired = false;
    bool passwordRequired = false;
    bool phoneRequired = false;
    bool bibRequired = false;
    bool info1Required = false;
    bool info2Required = false;
    bool rankRequired = false;
    bool rankTextRequired = false;

    QString bibLabel;  ///< Empty for the form's own.
    QString teamLabel; ///< Likewise.
    QString info1Label;
    QString info2Label;
    QList<VelkTeam> teams;
    QString bibNumber; ///< The bib row opens with it.

    redirect redir;

    /// Takes the bib, team and extra rows, with their labels, from what `trial` requests.
    void askWhatIsRequestedBy(const VelkTrialsData& trial);
};

/// The usual form for `trial` in `mode`; change what differs before opening it.
RegistrationConfiguration registrationFor(const VelkTrialsData& trial, RegistrationMode mode, redirect redir);

/// Adds the form on top of the open scenes. Once `owner` is gone, the form closes in place of calling back.
void openRegistrationForm(QObject* owner, RegistrationConfiguration configuration);
void closeRegistrationForm();
/// When the registration has brought a result, opens the collection, which awards it; else closes the form.
void closeFormOrShowResult(const RegistrationOutcome& outcome);

/// What `openRegistrationForm` needs of the screen "UserRegistrationManager".
class RegistrationForm {
public:
    virtual void configure(RegistrationConfiguration configuration) = 0;

protected:
    ~RegistrationForm() = default;
};

} // namespace velk
