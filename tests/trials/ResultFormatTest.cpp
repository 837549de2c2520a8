/*
 * Checks how results are typed, worded, read back and laid out in rows. The format tests take a
 * value through the typing filter or a stored text, compare what is shown, then extract the value
 * from that same text, so the two directions must agree. The row tests build a trial by hand and
 * look at who gets a row and what it reveals. Places are worded in the current language, so a test
 * that compares them sets the locale first.
 */
#include "frame/core/I18n.h"
#include "platform/device/Log.h"
#include "platform/service/Service.h"
#include "support/Support.h"
#include "trials/results/ResultRows.h"
#include "trials/results/ScoreFilters.h"
#include "trials/statistics/Histogram.h"

namespace velk::test {
namespace {

ResultFormat formatOf(const char* format, const char* mode = "Score", const char* prefix = "",
                      const char* suffix = "")
{
    return ResultFormat(
        {.format = format, .result_assignment_mode = mode, .prefix = prefix, .suffix = suffix});
}

// Types the keys one at a time at the end of the shown text, letting the filter turn each edit
// into the next raw value. A time is completed before it is shown: "0130" under hh:mm:ss becomes
// "01:30:00", while "0170" has no valid minutes and gives an empty text.
QString shownAfterTyping(const ResultFormat& format, const QString& keys)
{
    const auto filter = filterFor(format);
    QString raw;
    for (const QChar key : keys)
        raw = filter->rawAfterEdit(raw, filter->shown(raw) + key);
    const bool isTime = format.kind() == ResultFormat::Kind::Time;
    return format.shownValue(isTime ? format.completedTime(filter->shown(raw)).value_or("") : raw);
}

TEST(ResultFormat, TypedShownAndReadBack)
{
    // A typed comma counts as the decimal point and stray letters are dropped, so "12,5x" gives
    // 12.50. F0 rounds 7.6 to 8, and digits beyond the pattern are ignored: "1234567" stops at
    // 12:34:56. A lone "-" is shown but reads back as no value.
    const struct {
        ResultFormat format;
        const char* typed;
        const char* shown;
        const char* readBack;
    } cases[]{
        {formatOf("F2", "Score", "", "km"), "12.5", "12.50 km", "12.50"},
        {formatOf("F2", "Score", "~", "km/h"), "12,5x", "~12.50 km/h", "12.50"},
        {formatOf("F0"), "7.6", "8", "8"},
        {formatOf("F1"), "-", "-", ""},
        {formatOf("D"), "-07", "-7", "-7"},
        {formatOf("D3", "Rank"), "1", "001ème", "001"},
        {formatOf("D1", "Rank"), "1", "1er", "1"},
        {formatOf("hh:mm:ss"), "0130", "01:30:00", "01:30:00"},
        {formatOf("hh:mm:ss"), "0170", "", ""},
        {formatOf("hh:mm:ss"), "1234567", "12:34:56", "12:34:56"},
        {formatOf("mm:ss.fff", "Score", "", "min"), "1234567", "12:34.567 min", "12:34.567"},
    };
    I18n::SetLocale("fr-FR");
    for (const auto& [format, typed, shown, readBack] : cases) {
        EXPECT_EQ(shownAfterTyping(format, typed), shown) << typed;
        EXPECT_EQ(format.extractValuefromResult(shown), readBack) << shown;
    }
}

TEST(ResultFormat, StoredShownAndReadBack)
{
    const ResultFormat distance = formatOf("F2", "Score", "", "km");
    // Rank 0 shows no place, and an empty value leaves the place alone, without the unit. A stored
    // "12.50 km" does not get its unit twice. A stored "1,250" is shown as it is but reads back as
    // 1250.00, the comma being taken for a thousands separator.
    const struct {
        ResultFormat format;
        int rank;
        const char* stored;
        const char* shown;
        const char* readBack;
    } cases[]{
        {distance, 3, "12.50", "3ème / 12.50 km", "12.50"},
        {distance, 1, "12.50 km", "1er / 12.50 km", "12.50"},
        {distance, 0, "1,250", "1,250 km", "1250.00"},
        {distance, 3, "", "3ème", ""},
        {formatOf("mm:ss"), 3, "", "3ème", ""},
        {formatOf("D", "Rank"), 12, "12", "12ème", "12"},
        {formatOf("", "None"), 2, "5", "", ""},
    };
    I18n::SetLocale("fr-FR");
    for (const auto& [format, rank, stored, shown, readBack] : cases) {
        EXPECT_EQ(format.getTextPlace(rank, stored), shown);
        EXPECT_EQ(format.extractValuefromResult(shown), readBack) << shown;
    }
    // The same format object is used again, so the language must be looked up at each call and not
    // when the format is made.
    I18n::SetLocale("en-US");
    EXPECT_EQ(distance.getTextPlace(22, "12.50"), "22nd / 12.50 km");
    EXPECT_EQ(distance.extractValuefromResult("22nd / 12.50 km"), "12.50");
    EXPECT_EQ(shownAfterTyping(formatOf("D3", "Rank"), "1"), "001st");
    // The places are read as the language's table writes them.
    I18n::SetLocale("es-ES");
    EXPECT_EQ(distance.getTextPlace(3, "12.50"), "3º / 12.50 km");
    EXPECT_EQ(distance.extractValuefromResult("3º / 12.50 km"), "12.50");
}

TEST(ResultFormat, PlaceholdersComeFromTheFormatAndNameAnUnknownOne)
{
    // `logged` is the message expected for a pattern that cannot be read, or null when the log
    // must stay empty. The digit after F sets the decimals of the placeholder, as in "x.xx" for
    // F2.
    const struct {
        ResultFormat format;
        const char* placeholder;
        const char* logged;
    } cases[]{
        {formatOf("F2", "Score", "~", "km"), "~x.xx km", nullptr},
        {formatOf("D", "None"), "x ", nullptr},
        {formatOf("hh:mm"), "hh:mm ", nullptr},
        {formatOf("Fx"), "x. ", "Le format lu n'est pas correct:Fx"},
        {formatOf("Q3", "None", "", "pts"), " pts", "Pb de format 3"},
        {formatOf(""), " ", "Pb de format 4"},
    };
    for (const auto& [format, placeholder, logged] : cases) {
        // Gives each case an empty log, so the count of lines covers that case alone. The capture
        // has to be fetched after the reset, which replaces it.
        resetServices();
        const log::Capture& log = service<log::Capture>();
        EXPECT_EQ(format.getFormatResult(true), placeholder) << format.pattern().toStdString();
        EXPECT_EQ(log.lines.size(), logged ? 1 : 0) << format.pattern().toStdString();
        EXPECT_TRUE(!logged || log.contains(logged)) << log.lines.join('\n').toStdString();
    }
}

TEST(ResultRows, ATeamHasOneRowAndItsResultOnlyForThoseWhoMaySeeIt)
{
    // Every member is registered by "me", the viewer given to ResultRows below.
    const auto member = [](const char* id, const char* lastName, const char* team, int rank) {
        return VelkTrialUsersData2bis{
            .user = {.id = id, .last_name = lastName, .registered_by_user_id = "me"},
            .trial_user = {.team_number = team},
            .result = {.rank = rank}};
    };
    // The list of teams gives every team's place whoever asks: a closed list keeps it from the viewer, who
    // sees the team of the members they registered.
    const struct {
        int resultsStatus;
        QStringList shown;
    } cases[]{
        {0, {"Hérons=2ème", "Loutres=(withheld)"}},
        {2, {"Hérons=2ème", "Loutres=1er"}},
    };
    I18n::SetLocale("fr-FR");
    for (const auto& [resultsStatus, expected] : cases) {
        const VelkTrialsData trial{.trial_type = {.format = "D", .result_assignment_mode = "Rank"},
                                   .results_status = resultsStatus,
                                   .use_teams = true,
                                   .teams = {{.team_number = "1", .team_name = "Hérons"},
                                             {.team_number = "2", .team_name = "Loutres"}}};
        ResultRows rows(trial, "me");
        // The row of team 1 is made by its first member by name, Émery.
        rows.addParticipants(
            {member("a", "Zola", "1", 3), member("b", "Abel", "", 1), member("c", "Émery", "1", 2)});
        // The places come with the teams: Loutres has no member among the participants and still
        // gets its row.
        rows.addTeams({{trial.teams[0], {.rank = 2}}, {trial.teams[1], {.rank = 1}}});

        QStringList shown;
        for (const PanelUser& row : rows.rows())
            shown << row.name + "=" + (row.withheld ? "(withheld)" : row.result());
        EXPECT_EQ(shown, expected) << resultsStatus;
    }
}

TEST(ResultRows, ATeamRowDropsItsMembersContactButKeepsTheIdItIsSavedUnder)
{
    const VelkTrialsData trial{.results_status = 2, .use_teams = true, .teams = {{.team_number = "4"}}};
    ResultRows rows(trial, "me");
    VelkTrialUsersData2bis member;
    member.pre_user.id = "p1";
    member.pre_user.email = "abel@example.org";
    member.pre_user.bib_number = "12";
    member.pre_user.team_number = member.trial_user.team_number = "4";
    member.pre_user.last_name = "Abel";
    member.pre_user.first_name = "Léa";
    member.pre_user.phone_number = "+33 600000000";
    rows.addParticipants({member});
    const QList<PanelUser> built = rows.rows();
    ASSERT_EQ(built.size(), 1);
    const UserScore& team = built[0].identity;
    EXPECT_EQ(team.pre_user_id, "p1");
    EXPECT_EQ(team.bib_number, "12");
    EXPECT_EQ(team.team_number, "4");
    // The joined text is empty only if each of the five fields is.
    EXPECT_EQ(team.email + team.first_name + team.last_name + team.phone_number + team.trial_user_id, "");
}

// A result finds its row by the account's id or, for a participant without one, by the pre_user
// id. It brings the place and the team, here changing team 1 to 2, and the row counts as awarded
// only when the result names a trophy.
TEST(ResultRows, ADistributionGivesEachRowItsPlaceAwardAndTeam)
{
    I18n::SetLocale("fr-FR");
    const VelkTrialsData trial{.trial_type = {.format = "D", .result_assignment_mode = "Rank"},
                               .user_trial = {.input_results_permitted = true}};
    ResultRows built(trial, "me");
    VelkTrialUsersData2bis withAccount{.user = {.id = "u1", .last_name = "Abel"},
                                       .trial_user = {.id = "t1", .team_number = "1"}};
    VelkTrialUsersData2bis without;
    without.pre_user.id = "p1";
    without.pre_user.bib_number = "7";
    built.addParticipants({withAccount, without});
    QList<PanelUser> rows = built.rows();

    VelkUserResultsData first{.rank = 1};
    first.team_number = "2";
    first.user.id = "u1";
    first.trophy.id = "gold";
    VelkUserResultsData third{.rank = 3};
    third.pre_user.id = "p1";
    applyDistribution(rows, {first, third});

    // Each row here has one of the two ids and the other is empty, so joining them gives the one
    // to look for. The id must belong to a row, and the row is returned as a copy.
    const auto rowOf = [&rows](const QString& id) {
        return *std::ranges::find_if(
            rows, [&](const PanelUser& row) { return row.id + row.identity.pre_user_id == id; });
    };
    const PanelUser account = rowOf("u1");
    EXPECT_EQ(account.rank, 1);
    EXPECT_EQ(account.result(), "1er");
    EXPECT_TRUE(account.awarded);
    EXPECT_EQ(account.identity.team_number, "2");
    const PanelUser preUser = rowOf("p1");
    EXPECT_EQ(preUser.rank, 3);
    EXPECT_EQ(preUser.result(), "3ème");
    EXPECT_FALSE(preUser.awarded);
    // A row keeps its place, and words it in the language in force.
    I18n::SetLocale("en-US");
    EXPECT_EQ(account.result(), "1st");
    EXPECT_EQ(preUser.result(), "3rd");
}

TEST(Histogram, StacksWhatIsLeftOfEachCount)
{
    // The largest count, 20, takes the full height of 200, so one unit is 10. The first two bars
    // keep their whole count, 200 and 150. The last three lose what comes after them: 10-6-2
    // leaves 2 and gives 20, 6-2 leaves 4 and gives 40, and 2 gives 20.
    EXPECT_EQ(Histogram::of({20, 15, 10, 6, 2}, 200), (Histogram{200, 150, 20, 40, 20}));
    // Without counts there is no largest one to scale by, and each bar gets a height of 1.
    EXPECT_EQ(Histogram::of({}, 200), (Histogram{1, 1, 1, 1, 1}));
}

} // namespace
} // namespace velk::test
