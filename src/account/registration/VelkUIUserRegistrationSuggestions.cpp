/*
 * Offers pre-registered people who match what is being typed and fills the form from the one
 * chosen. Each change of text drops the old list and its pending searches before a new search
 * starts. Replies land in `preUsersList`, from which `suggestions` derives the labels, and
 * `onClickPreUser` uses an index into that same list.
 */
#include "account/registration/VelkUIUserRegistration.h"

#include "backend/registration/VelkInscriptionAPIClient.h"
#include "frame/core/VelkUIHelp.h"
#include "frame/state/VelkErrorHandler.h"

namespace velk {
namespace {

constexpr int mostSuggestions = 3;

QString labelOf(const VelkPreUsersResponseData& person)
{
    return person.first_name + ' ' + person.last_name;
}

// Replaces text already typed, but leaves the row alone when there is nothing to suggest or the
// row is hidden.
void suggestText(const ui::Field& field, const QString& text)
{
    if (text.isEmpty() || !field.shown())
        return;
    field.setText(text);
    field.set("suggested", true);
}

// Unlike a text, a choice already made is kept: option 0 is the prompt, so only a row still at 0
// is filled.
void suggestOption(const ui::Choice& choice, int option)
{
    if (option == 0 || choice.index() != 0 || !choice.shown())
        return;
    choice.setIndex(option);
    choice.set("suggested", true);
}

} // namespace

void VelkUIUserRegistration::onFieldValueChange(const QString& text)
{
    forgetSuggestions();
    if (m_form.mode != RegistrationMode::PreUserRegistration && !text.isEmpty())
        SearchPreUser();
}

void VelkUIUserRegistration::SearchPreUser()
{
    const QString trialId = GetCurrentTrialId();
    // The search is made within one trial, so nothing is sent until one is chosen.
    if (trialId.isEmpty())
        return;
    const PreUserSearchBody search{.first_name = firstnamefield.text(),
                                   .last_name = lastnamefield.text(),
                                   .email = emailfield.text(),
                                   .phone_number = m_phone.number(),
                                   .bib_number = bibfield.text(),
                                   .team_number = ""};
    accepted(VelkInscriptionAPIClient::Instance().SearchPreUser(token(), search, trialId))
        .then(
            m_searches.get(), [this](const VelkPreUsersResponse& reply) { showSuggestions(reply.data); },
            [this](const Failure& error) {
                reportFailure(error, this, "SearchPreUser", [this] { SearchPreUser(); });
            });
}

void VelkUIUserRegistration::showSuggestions(const QList<VelkPreUsersResponseData>& people)
{
    preUsersList.clear();
    // The cut comes before duplicates are dropped: three people of whom two share a name give two
    // suggestions, even if a fourth was found.
    for (const VelkPreUsersResponseData& person : people.mid(0, mostSuggestions)) {
        if (!suggestions().contains(labelOf(person)))
            preUsersList << person;
    }
    Q_EMIT suggestionsChanged();
}

void VelkUIUserRegistration::forgetSuggestions()
{
    // Renewed before the list is emptied; replies to earlier searches are bound to the old scope.
    m_searches.renew();
    showSuggestions({});
}

QStringList VelkUIUserRegistration::suggestions() const
{
    QStringList labels;
    std::ranges::transform(preUsersList, std::back_inserter(labels), labelOf);
    return labels;
}

void VelkUIUserRegistration::onClickPreUser(int index)
{
    // A copy, because `forgetSuggestions` empties the list below. An index out of range yields a
    // blank person, whose empty texts fill nothing.
    const VelkPreUsersResponseData person = preUsersList.value(index);
    suggestOption(genderfield, genderOption(person.gender));
    suggestText(lastnamefield, person.last_name);
    suggestText(firstnamefield, person.first_name);
    suggestText(birthdayfield, VelkUIHelp::GetBirthDate(person.birthdate).remove('/'));
    suggestText(emailfield, person.email);
    suggestText(bibfield, person.bib_number);
    suggestText(info1field, person.info1);
    suggestText(info2field, person.info2);
    if (m_form.phoneOn && !person.phone_number.isEmpty()) {
        m_phone.enter(person.phone_number);
        m_phone.field.set("suggested", true);
    }
    const auto& teams = std::as_const(m_form.teams);
    const auto team = std::ranges::find(teams, person.team_number, &VelkTeam::team_number);
    // Teams start at option 1, after the prompt: the team at position 2 is option 3.
    if (!person.team_number.isEmpty() && team != teams.end())
        suggestOption(teamfield, int(team - teams.begin()) + 1);

    forgetSuggestions();
    hideSelectedInput();
}

} // namespace velk
