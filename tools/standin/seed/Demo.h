#pragma once

/// The accounts, codes and records that the seeds promise. Tests rely on them.
namespace velk::demo {

struct Account {
    const char* email;
    const char* firstName;
    const char* lastName;
};

/// The password of every account below but `codeUser` and `socialUser`.
inline constexpr auto password = "Podium2024";

/// Twelve discovered results and two categories; nothing awaits her.
inline constexpr Account participant{"camille@example.org", "Camille", "Laurent"};
inline constexpr int participantResultCount = 12;
/// Owns every event from `raceDay` on, and runs the registration desk.
inline constexpr Account organiser{"helene@example.org", "Hélène", "Marchand"};
/// May only enter the results of `raceDay`.
inline constexpr Account timekeeper{"marc@example.org", "Marc", "Dubois"};
/// Has no result, registration or event.
inline constexpr Account newcomer{"theo@example.org", "Théo", "Garnier"};
/// Has no result yet; wears bib 1 in `raceDay`.
inline constexpr Account runner{"jules@example.org", "Jules", "Moreau"};
/// Has one discovered and one undiscovered result.
inline constexpr Account winner{"emma@example.org", "Emma", "Rousseau"};
/// Is invited to `openEvent` and, more recently, to `teamEvent`.
inline constexpr Account invited{"hugo@example.org", "Hugo", "Lefèvre"};
/// Took part in `closedEvent` and `otherClosedEvent` and has claimed neither result.
inline constexpr Account claimant{"nina@example.org", "Nina", "Carpentier"};
/// Signs in with `codeDigits` and `codePin` only; has one result.
inline constexpr Account codeUser{"lucas@example.org", "Lucas", "Petit"};
/// Signs in with `socialCode` only.
inline constexpr Account socialUser{"sofia@example.org", "Sofia", "Bernard"};

inline constexpr auto codeDigits = "4821";
inline constexpr auto codePin = "A37";
inline constexpr auto socialCode = "social-sofia";
/// Signs `organiser` in from the demonstration screen.
inline constexpr auto demonstrationCode = "DEMO2024";
/// 10 % off the three medal offers, and 0.05 € off each engraving.
inline constexpr auto promotionCode = "PODIUM10";
/// Names an unclaimed result of `otherClosedEvent`, at sign-up or in the medal search.
inline constexpr auto resultCode = "MEDAILLE7";

struct Event {
    const char* id;
    const char* name;
    const char* code;
};

/// Open, asks for a bib, and is found by its code only.
inline constexpr Event openEvent{"e0000000-0000-4000-a000-000000000001", "Foulées de la Loire", "LOIRE"};
/// Open and listed, but registering takes its code.
inline constexpr Event limitedEvent{"e0000000-0000-4000-a000-000000000002", "Challenge des Clubs", "CLUBS"};
/// Closed, asks for a bib, and has unclaimed results: one for `loneBib`, two for `sharedBib`.
inline constexpr Event closedEvent{"e0000000-0000-4000-a000-000000000003", "Course de la Corniche",
                                   "CORNICHE"};
/// The same, a month earlier.
inline constexpr Event otherClosedEvent{"e0000000-0000-4000-a000-000000000004", "Ronde des Vignes", "VIGNES"};
inline constexpr auto loneBib = "101";
inline constexpr auto sharedBib = "202";
inline constexpr auto codeOfTwoEvents = "DUO";
inline constexpr auto codeOfNoEvent = "INCONNU";

/// Launched, timed in "hh:mm:ss", with trophies but no results: bibs 1 to 8 have accounts, 9 and 10 do not.
inline constexpr Event raceDay{"e0000000-0000-4000-a000-000000000005", "10 km des Quais", "QUAIS"};
/// Launched, with three races of six participants; the first race has results.
inline constexpr Event multiRaceEvent{"e0000000-0000-4000-a000-000000000006", "Trail des Aiguilles",
                                      "AIGUILLES"};
/// Launched and ranked by place, with three teams, of which the third has no member.
inline constexpr Event teamEvent{"e0000000-0000-4000-a000-000000000007", "Relais de l'Erdre", "RELAIS"};
/// Ready to launch, with two guests; custom medals are allowed.
inline constexpr Event draftEvent{"e0000000-0000-4000-a000-000000000008", "Corrida des Lumières", "CORRIDA"};
/// Not launched, with two races that have neither trophies nor guests.
inline constexpr Event twoRaceDraft{"e0000000-0000-4000-a000-000000000009", "Triathlon du Lac", "TRILAC"};
/// Has no result type and no trophies, so it cannot be launched.
inline constexpr Event typelessEvent{"e0000000-0000-4000-a000-00000000000a", "Rando des Étangs", "ETANGS"};
/// Its results may not be distributed, as nothing was ordered.
inline constexpr Event unpaidEvent{"e0000000-0000-4000-a000-00000000000b", "Cross du Bocage", "BOCAGE"};
/// The same, with two races of three participants.
inline constexpr Event unpaidRaceEvent{"e0000000-0000-4000-a000-00000000000f", "Duathlon du Marais",
                                       "MARAIS"};
/// Private, scored in points, ready to launch.
inline constexpr Event privateEvent{"e0000000-0000-4000-a000-00000000000c", "Pétanque entre amis", "BOULES"};
/// The five races of the registration desk. `codeUser` wears `deskBib` in the first; two people share
/// `sharedBib`.
inline constexpr Event deskEvent{"e0000000-0000-4000-a000-00000000000d", "Gorvane", "GORVANE"};
inline constexpr auto deskBib = "77";

/// Standard trophies in the catalogue.
inline constexpr int catalogueSize = 160;

// Only in the seed "large".
inline constexpr Account collectorOf100{"cent@example.org", "Alice", "Fontaine"};
inline constexpr Account collectorOf1000{"mille@example.org", "Victor", "Chevalier"};
/// Owned by `organiser`; 5,000 participants, no results.
inline constexpr Event hugeEvent{"e0000000-0000-4000-a000-00000000000e", "Marathon des Deux Rives",
                                 "MARATHON"};

} // namespace velk::demo
