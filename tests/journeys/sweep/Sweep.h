#pragma once

#include "journeys/roles/CrossRoleJourney.h"

#include <optional>

namespace velk::test {

/// One operation, as the stand-in names its route ("PATCH /trials/update/{}"), meeting a fault mode.
struct Fault {
    QString operation;
    QString mode;
};

/// Replays journeys from a fresh server and app, clean or with one operation failing once (a dropped read
/// for the rest of the replay), and checks at
/// every action of the user's what a person relies on: what was refused is never shown as done, nothing is
/// sent twice without an action between, and once the journey can go no further some control leads on.
/// After a read that failed, the screen's actions are tapped too: none may send as empty a list that the
/// clean run sent filled, which is what an unread list would send.
class Sweep : public CrossRoleJourney {
public:
    /// A journey's main path, by taps. Each is one function on the fixture.
    using Script = void (Sweep::*)();

    /// Runs `script` clean, which must succeed, and gives the operations it used in their first order.
    QStringList discover(Script script);
    void replay(Script script, const Fault& fault);

    // The journeys, in Journeys.cpp.
    void signIn();
    void signUp();
    void collection();
    void award();
    void profile();
    void joinByCode();
    void order();
    void wizardSave();
    void results();
    void trialTabs();
    void crossRole() { acrossRoles(); }

private:
    /// The operations that changed something on the server, by how many times they were carried out.
    using Tally = QMap<QString, int>;

    QList<Standin::Request> run(Script script);
    /// Signs the organiser in, and opens the list of their public events from the menu.
    void openOwnEvents();
    void noticeFault();
    void checkpoint();
    void expectNoRepeat(const QList<Standin::Request>& requests) const;
    void expectCarriedOutAsWhenClean(const Tally& tally);
    void expectWayOn();
    bool hasLiveControl();
    /// Taps, one after the other, the main actions that the top scene then offers, as long as it stays.
    void tapWhatIsOffered();
    void noteLists(const QList<Standin::Request>& requests);
    void expectNoListSentEmpty(const QList<Standin::Request>& requests) const;
    QString where() const;

    QString m_locale = options.locale;
    int m_patience = options.patience;
    std::optional<Fault> m_fault;
    /// At each action of the clean run.
    QList<Tally> m_cleanTallies;
    /// By operation, the keys of the bodies under which the clean run sent a list that was not empty.
    QMap<QString, QSet<QString>> m_cleanLists;
    int m_action = 0;
    qsizetype m_seen = 0;
    bool m_faultMet = false;
};

} // namespace velk::test
