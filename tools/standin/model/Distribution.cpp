/*
 * Turns the scores of a request into results with trophies. rankedLines gives each score a place;
 * Distribution then finds the holders of each line, compares what they would get with what is
 * stored, and counts, saves and lists the outcome. Holders are matched to stored results by
 * holderKey. Without change_results the same path runs and counts, but nothing is stored or
 * mailed.
 */
#include "standin/model/Distribution.h"

#include "standin/model/Accounts.h"
#include "standin/model/Results.h"

#include <cmath>

namespace velk::standin {
namespace {

struct Line {
    const Json* request;
    std::string value;
    /// The lower, the better.
    double key = 0;
    int place = 0;
    bool shared = false;
};

/// A number or a time such as "01:02:03.5". Days count as sixty hours, which keeps the order.
double magnitude(std::string value)
{
    std::ranges::replace(value, ',', '.');
    double total = 0;
    // "01:02:03.5" becomes (1 * 60 + 2) * 60 + 3.5 = 3723.5; a part that is no number adds 0.
    for (const std::string& part : split(value, ':'))
        total = total * 60 + std::strtod(part.c_str(), nullptr);
    // strtod also reads "nan" and "inf", and a NaN would break the sorting and searching of the
    // keys.
    return std::isfinite(total) ? total : 0;
}

std::vector<Line> rankedLines(const Json& scores, const Json& type)
{
    const std::string& mode = text(type, "result_assignment_mode");
    // Where the highest score wins, the keys are negated: 90 and 75 become -90 and -75, so 90
    // still sorts first.
    const int sign = mode == "Score" && flag(type, "highest_score_wins") ? -1 : 1;
    std::vector<Line> lines;
    std::vector<double> keys;
    for (const Json& score : scores) {
        const Json& values = member(score, "results");
        const std::string value = values.empty() || mode == "None" ? "" : values.front().get<std::string>();
        lines.push_back({&score, value, sign * magnitude(value)});
        // Empty values stay out of the keys, so they take no place from others and their own place
        // remains 0.
        if (!value.empty())
            keys.push_back(lines.back().key);
    }
    std::ranges::sort(keys);
    for (Line& line : lines) {
        if (line.value.empty())
            continue;
        // Ties share a place and the next one is skipped: keys 10, 12, 12, 15 give places 1, 2, 2,
        // 4. In Rank mode the value is itself the place, clamped so that it fits an int.
        const auto equals = std::ranges::equal_range(keys, line.key);
        line.place =
            mode == "Rank" ? int(std::clamp(line.key, 0.0, 1e9)) : int(equals.begin() - keys.begin()) + 1;
        line.shared = equals.size() > 1;
    }
    return lines;
}

class Distribution {
public:
    Distribution(Database& db, const Json& trial, const Json& request)
        : m_db(db), m_trial(trial), m_request(request),
          m_type(db.trialTypes.find(text(trial, "trial_type_id")))
    {
        // emplace keeps the first result if a holder has several. The pointers must stay valid
        // while run() adds and removes other results.
        for (const Json* result : db.results.where("trial_id", idOf(trial)))
            m_stored.emplace(holderKey(*result), result);
    }

    Json run()
    {
        if (m_type.is_null())
            throw Refusal{"TRIAL_TYPE_NOT_FOUND"};
        for (const Line& line : rankedLines(member(m_request, "scores"), m_type)) {
            for (const Json& holder : holdersOf(*line.request))
                settle(holder, line);
        }
        return {{"results", std::move(m_results)},
                {"results_added_count", m_added},
                {"results_updated_count", m_updated},
                {"results_deleted_count", m_deleted}};
    }

private:
    static std::string holderKey(const Json& result)
    {
        const std::string person = text(result, "user_id") + text(result, "guest_id");
        return person.empty() ? text(result, "team_number") : person;
    }

    Json holderOfEntry(const Json& entry) const
    {
        const Json& user = m_db.users.find(text(entry, "user_id"));
        return with(with(pick(entry, "user_id bib_number team_number info1 info2"),
                         pick(user, "first_name last_name birthdate email")),
                    {{"gender", text(user, "genre")}, {"certified", flag(entry, "verified")}});
    }

    static Json holderOfGuest(const Json& guest)
    {
        return with(
            pick(guest, "first_name last_name gender birthdate email bib_number team_number info1 info2"),
            {{"guest_id", idOf(guest)}});
    }

    /// The person whom a line names, or the members of its team.
    std::vector<Json> holdersOf(const Json& line) const
    {
        const bool isTeam = text(line, "trial_user_id").empty() && text(line, "pre_user_id").empty();
        const std::string& team = text(line, "team_number");
        const auto rows = [&](const Table& table, const char* idKey) {
            Rows found = isTeam ? table.where("team_number", team) : table.where("id", text(line, idKey));
            std::erase_if(found, [&](const Json* row) {
                // Team numbers are looked up across the whole table, so the trial is checked here.
                return text(*row, "trial_id") != idOf(m_trial) || flag(*row, "not_participating");
            });
            return found;
        };
        std::vector<Json> holders;
        for (const Json* entry : rows(m_db.entries, "trial_user_id"))
            holders.push_back(holderOfEntry(*entry));
        for (const Json* guest : rows(m_db.guests, "pre_user_id"))
            holders.push_back(holderOfGuest(*guest));
        // The team itself becomes a holder when no member is found, or when it already has a
        // result that must follow the new ranking.
        if (isTeam && !team.empty() && (holders.empty() || m_stored.contains(team)))
            holders.push_back({{"team_number", team}});
        return holders;
    }

    Json outcomeOf(const Line& line) const
    {
        // The place still decides the trophy when the rank is hidden as 0.
        const int rank = flag(m_request, "show_rank") ? line.place : 0;
        return {{"trial_id", idOf(m_trial)},
                {"trophy_id", trophyForPlace(m_db, m_trial, line.place)},
                {"rank", rank},
                {"original_rank", rank},
                {"rank_text", line.value},
                {"original_rank_text", line.value},
                {"score", line.value},
                {"original_score", line.value},
                {"ex_aequo", line.shared}};
    }

    void settle(const Json& holder, const Line& line)
    {
        static const Json none;
        const std::string key = holderKey(holder);
        // The first line for a holder wins. Later ones are dropped, which also keeps a removed
        // result from being read again through m_stored.
        if (!m_settled.insert(key).second)
            return;
        const bool found = m_stored.contains(key);
        const Json& stored = found ? *m_stored.at(key) : none;
        const bool hadTrophy = !text(stored, "trophy_id").empty();
        const bool commits = flag(m_request, "change_results");

        // Cancels: only a result that had a trophy is counted, and the stored one goes only when
        // changes are saved. In None mode an empty value is normal and goes on with place 0.
        if (line.value.empty() && text(m_type, "result_assignment_mode") != "None") {
            m_deleted += hadTrophy;
            if (found && commits)
                m_db.results.remove(stored);
            return;
        }

        Json result = with(with(stored, holder), outcomeOf(line));
        constexpr auto awarded = "trophy_id original_rank original_rank_text ex_aequo";
        // The same trophy, rank, text and tie leave the stored result alone: it is listed but not
        // counted, and no mail goes out.
        if (pick(stored, awarded) == pick(result, awarded))
            return m_results.push_back(resultView(m_db, stored));

        // A holder without a trophy before and after is listed but counted nowhere.
        const bool hasTrophy = !text(result, "trophy_id").empty();
        m_added += hasTrophy && !hadTrophy;
        m_updated += hasTrophy && hadTrophy;
        m_deleted += !hasTrophy && hadTrophy;
        result["discovered"] = false;
        if (commits) {
            result = found ? m_db.results.update(stored, result) : m_db.results.add(result);
            if (hasTrophy && flag(m_request, "send_mail"))
                sendMail(m_db, text(holder, "email"), "Votre trophée vous attend",
                         text(m_trial, "event_name"));
        }
        m_results.push_back(resultView(m_db, result));
    }

    Database& m_db;
    const Json& m_trial;
    const Json& m_request;
    const Json& m_type;
    std::map<std::string, const Json*> m_stored;
    std::set<std::string> m_settled;
    Json m_results = Json::array();
    int m_added = 0;
    int m_updated = 0;
    int m_deleted = 0;
};

} // namespace

Json distribute(Database& db, const Json& trial, const Json& request)
{
    return Distribution(db, trial, request).run();
}

} // namespace velk::standin
