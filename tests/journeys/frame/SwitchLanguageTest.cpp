/*
 * Opens each screen of the app in one language, switches to the other from the menu and back
 * again, and looks for words left over from the language just left. The table of stops says who
 * signs in and how the screen is reached; Walk does the tapping and gathers the texts shown, the
 * options and the engravings. Vocabulary is built from the locale tables and decides which of
 * those texts belong to one language alone. The single test at the end runs once for each stop:
 * reach, note the choices, switch, check, switch back, check. A new screen needs only a new entry
 * in the table.
 */
#include "account/state/RegistrationForm.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "collection/carrousel/VelkUICarrousel.h"
#include "collection/state/VelkPub.h"
#include "drive/Reach.h"
#include "frame/core/Resources.h"
#include "frame/core/VelkLocalizationManager.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkUser.h"
#include "journeys/support/ViewerJourney.h"
#include "platform/scene/ItemSearch.h"
#include "trophy/preview/VelkUITrophyPreview.h"
#include "wizard/state/VelkTrialCreateManager.h"

#include <QFont>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>

#include <functional>

namespace velk::test {
namespace {

/// Every text of a locale's table, its plural and ordinal forms among them.
QStringList tableTexts(const QString& locale)
{
    QStringList texts;
    // A table that cannot be read gives an empty object and so no texts, which would leave a
    // Vocabulary with little to recognise.
    const QJsonObject groups =
        QJsonDocument::fromJson(readResource("Locales/" + locale + ".json").value_or("")).object();
    for (const QJsonValue group : groups) {
        for (const QJsonValue entry : group.toObject()) {
            // Plural and ordinal entries are objects that hold one text per form, one level deeper
            // than plain entries.
            if (entry.isObject()) {
                for (const QJsonValue form : entry.toObject())
                    texts << form.toString();
            } else {
                texts << entry.toString();
            }
        }
    }
    return texts;
}

/// A text of the table as a pattern of whole shown texts, its arguments standing for anything.
QRegularExpression patternOf(const QString& text)
{
    static const QRegularExpression argument(R"(\\\{\d+\\\}|\\<date\\>)");
    return QRegularExpression("^" + QRegularExpression::escape(text).replace(argument, ".+") + "$",
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::UseUnicodePropertiesOption);
}

/// Tells the texts that only one of two languages would show: those of its table, wherever the other's
/// differs, its ordinals ("1st", "1er") and the names of its months and days.
class Vocabulary {
public:
    // `own` is the language to be recognised and `other` the one it is told apart from; swapping
    // them gives the opposite detector. The two have to differ: with no month or day name of its
    // own, the alternation in m_words would be empty and match an empty string, hiding whatever
    // follows it in ownPart().
    Vocabulary(const QString& own, const QString& other)
    {
        const QStringList otherTexts = tableTexts(other);
        // What is left once arguments, digits and punctuation are removed must be longer than two
        // characters: "{0} km" leaves "km" and is skipped, as it could stand in either language.
        for (const QString& text : tableTexts(own)) {
            // Arguments alone, or a word or two that are the same in both, say nothing of the language.
            if (!otherTexts.contains(text) &&
                QString(text).remove(QRegularExpression(R"(\{\d+\}|\W|\d)")).size() > 2)
                m_texts << patternOf(text);
            // Kept a second time without anchors, so that it is also found in the middle of a
            // longer text.
            if (!otherTexts.contains(text) && isPhrase(text))
                m_phrases << phraseIn(text);
        }
        // The other table is kept whole, short and shared texts included, because ownPart() uses
        // it to clear a text of suspicion.
        for (const QString& text : otherTexts)
            m_otherTexts << patternOf(text);

        // Month and day names come from Qt's locale data, not from the tables, so dates need
        // patterns of their own. Qt numbers months from 1 to 12 and days from 1 to 7.
        const QLocale ownLocale(own);
        const QLocale otherLocale(other);
        QStringList words;
        for (int month = 1; month <= 12; ++month) {
            if (ownLocale.monthName(month) != otherLocale.monthName(month))
                words << ownLocale.monthName(month);
        }
        for (int day = 1; day <= 7; ++day) {
            if (ownLocale.dayName(day) != otherLocale.dayName(day))
                words << ownLocale.dayName(day);
        }
        // The lookarounds keep to whole words: "mai" is found in "3 mai 2019" but not in "maison".
        // The Unicode option makes accented letters count as part of a word, without which a name
        // could match next to one.
        m_words = QRegularExpression(R"((?<!\w)()" + words.join('|') + R"()(?!\w))",
                                     QRegularExpression::CaseInsensitiveOption |
                                         QRegularExpression::UseUnicodePropertiesOption);
        const QStringList ownSuffixes = ordinalSuffixes(own);
        const QStringList otherSuffixes = ordinalSuffixes(other);
        QStringList suffixes;
        // A suffix that both languages use proves nothing and is left out. At least one has to
        // remain, or the pattern below would take a bare number for an ordinal.
        for (const QString& suffix : ownSuffixes) {
            if (!otherSuffixes.contains(suffix))
                suffixes << QRegularExpression::escape(suffix);
        }
        // A number directly followed by a suffix that ends the word: with "er" in the list, "1er"
        // matches while "1 er" and "1ers" do not.
        m_ordinals = QRegularExpression(R"(\b\d+()" + suffixes.join('|') + R"()(?!\w))",
                                        QRegularExpression::UseUnicodePropertiesOption);
    }

    /// The part of `shown` that is of this language only, or nothing.
    QString ownPart(const QString& shown) const
    {
        // Dates and ranks are looked for first and anywhere in the text, since they are often set
        // inside a line that is otherwise made of data.
        if (const auto word = m_words.match(shown); word.hasMatch())
            return word.captured();
        if (const auto rank = m_ordinals.match(shown); rank.hasMatch())
            return rank.captured();
        // A line may join several texts, such as a name and a place.
        for (const QString& part : shown.split(QRegularExpression(R"(\n| / | · | \| )"))) {
            const auto matches = [&part](const QRegularExpression& text) {
                return text.match(part).hasMatch();
            };
            // The part must be a whole text of this language and must not also fit one of the
            // other's. The second condition matters for patterns with arguments, where ".+" can
            // cover nearly any words: a part that the new language could have produced is not
            // reported.
            if (std::ranges::any_of(m_texts, matches) && std::ranges::none_of(m_otherTexts, matches))
                return part;
            // Words of this language put together with another's, as a concatenation would.
            if (std::ranges::none_of(m_otherTexts, matches)) {
                // Reached when no whole text of the other language explains the part. The phrase
                // itself is returned, not the part, so a failure names the words that were left
                // behind.
                for (const QRegularExpression& phrase : m_phrases) {
                    if (const auto inside = phrase.match(part); inside.hasMatch())
                        return inside.captured();
                }
            }
        }
        return {};
    }

private:
    /// Several words, without arguments: a part of a sentence that no other language would show.
    static bool isPhrase(const QString& text)
    {
        // At least two words joined by single spaces, with apostrophes allowed but no other
        // punctuation, and 12 characters or more. "My collection" has 13 and passes; "Add Trophy"
        // has 10 and does not. Shorter pairs are left to the whole-text patterns, as they could
        // turn up by chance inside data.
        static const QRegularExpression words(R"(^\w[\w'’]*( \w[\w'’]*)+$)",
                                              QRegularExpression::UseUnicodePropertiesOption);
        return words.match(text).hasMatch() && text.size() >= 12;
    }
    static QRegularExpression phraseIn(const QString& text)
    {
        // Has no anchors, unlike patternOf(), but may not begin or end inside a word. isPhrase()
        // has ruled out arguments, so escaping is enough.
        return QRegularExpression(R"((?<!\w))" + QRegularExpression::escape(text) + R"((?!\w))",
                                  QRegularExpression::CaseInsensitiveOption |
                                      QRegularExpression::UseUnicodePropertiesOption);
    }

    static QStringList ordinalSuffixes(const QString& locale)
    {
        QStringList suffixes;
        // Reads the table again, because tableTexts() returns a flat list without the keys.
        const QJsonObject groups =
            QJsonDocument::fromJson(readResource("Locales/" + locale + ".json").value_or("")).object();
        for (const QJsonValue group : groups) {
            // A group without one of these keys gives an undefined value, which becomes an empty
            // object and adds nothing.
            for (const char* key : {"Ordinal", "OrdinalPlace"}) {
                for (const QJsonValue form : group[key].toObject())
                    suffixes << form.toString();
            }
        }
        return suffixes;
    }

    // Patterns of the texts that the other table lacks, anchored to match a whole part.
    QList<QRegularExpression> m_texts;
    // Patterns of the whole other table; a match here overrules m_texts and m_phrases, though not
    // m_words or m_ordinals.
    QList<QRegularExpression> m_otherTexts;
    QList<QRegularExpression> m_phrases;
    QRegularExpression m_words;
    QRegularExpression m_ordinals;
};

// Declared ahead because each type needs the other: Stop::reach takes a Walk, and Walk has Stop as
// its test parameter.
struct Walk;

/// A screen, reached by its user from the collection.
struct Stop {
    const char* name;
    // A reference, so the account has to outlive the table of stops.
    const demo::Account& account;
    // Called once the collection is up and its list pictures are loaded. It has to leave the
    // wanted screen open, with a way to the menu, since switchTo() starts from there.
    std::function<void(Walk&)> reach;
};

struct Walk : ViewerJourney, testing::WithParamInterface<Stop> {
    // Positions in the options of DropDownLanguageSelect, to be kept in step with the order of
    // that list.
    static constexpr int english = 0;
    static constexpr int french = 1;

    using Journey::expectShown;
    using Journey::server;
    using ViewerJourney::tapTile;

    void taps(const QStringList& names)
    {
        for (const QString& name : names)
            tap(name);
    }
    // The path of a control inside the row of one event, so that a tap cannot land on the same
    // button of another row.
    static QString ofEvent(const demo::Event& event, const QString& part)
    {
        return QString("PT,%1/%2").arg(event.id, part);
    }

    /// A page of the event hub of the event with several races.
    void inHub(const QString& panel)
    {
        // Starts from the collection with the organiser signed in, as the row of the event is
        // looked for among that account's own events.
        taps({"ImageMenu", "MenuCreate", "PublicEvent", ofEvent(demo::multiRaceEvent, "ButtonModifier"),
              panel});
        idle();
    }

    /// From the menu, as the user would: through the screen's own menu icon where it has one.
    void switchTo(int language)
    {
        // The top scene's: those under it take no taps.
        idle();
        // Matched by its beginning, because screens may add to the name of their icon.
        const auto isMenuIcon = [](const QQuickItem* item) {
            return item->objectName().startsWith("ImageMenu");
        };
        const QList<QQuickItem*> icons = findItems(scenes().rootsFromTop().first(), isMenuIcon, Look::Shown);
        // A screen without an icon gets the menu scene added on top of it. Either way the menu is
        // open afterwards and the taps below are the same.
        if (icons.isEmpty())
            add("Menu");
        else
            tap(icons.first()->objectName());
        tap("MenuSettings");
        choose("DropDownLanguageSelect", language);
        tap("Confirm");
        // Lets the screens under the menu finish remaking their texts before they are read.
        idle();
    }

    /// What the open screens show in a language other than the one they were switched to: every text of
    /// their items, named or not, the options of their choices, and what their 3-D scenes engrave.
    QStringList leftOver(const Vocabulary& previous)
    {
        idle();
        // Each entry is "name: text", so that a failure says where the words are. The name is
        // taken off again before the text is judged.
        QStringList texts;
        const auto any = [](const QQuickItem*) { return true; };
        // All open scenes are searched, not just the top one, since a scene lower down must follow
        // the switch as well.
        for (const QQuickItem* root : scenes().rootsFromTop()) {
            for (const QQuickItem* item : findItems(root, any, Look::Shown)) {
                // An icon's text is the name of its glyph.
                if (item->property("font").value<QFont>().family() == "Material Icons")
                    continue;
                // An item without a name is reported by its class, which still gives a reader
                // somewhere to look.
                const QString name =
                    item->objectName().isEmpty() ? item->metaObject()->className() : item->objectName();
                if (const QString text = drive::ownText(item); !text.isEmpty())
                    texts << name + ": " + text;
                // Options are read from the property because those of a closed list are not shown
                // as items.
                for (const QString& option : optionsOf(item))
                    texts << name + " option: " + option;
            }
        }
        for (const QString& text : engraved())
            texts << "engraved: " + text;
        // Asked for once, ahead of the loop, as it sends requests to the back end.
        const QStringList data = backEndWords();
        QStringList found;
        for (const QString& text : texts) {
            // Takes all that follows the first ": ", so a colon within the text is kept:
            // "TextDate: Date: 3 mai" gives "Date: 3 mai", and "engraved: Paris" gives "Paris".
            QString shown = text.section(": ", 1);
            // Taken out wherever they occur, so a result type named in French is not reported on
            // an English screen, while the words around it are still judged.
            for (const QString& word : data)
                shown.remove(word);
            if (const QString part = previous.ownPart(shown); !part.isEmpty())
                found << text + "  <- " + part;
        }
        return found;
    }

    /// Names that the back end gives in one language only: those of the result types and of the offers.
    QStringList backEndWords()
    {
        QStringList words;
        // Asked for as the organiser whichever account the stop signs in, so the list is the same
        // for each stop.
        for (const QJsonValue type : server.data(demo::organiser.email, "GET", "/trials/types/2").toArray())
            words << type["name"].toString();
        for (const QJsonValue entry : server.data(demo::organiser.email, "GET", "/items").toArray())
            words << entry["item"]["full_designation"].toString();
        // An entry without the field reads as an empty string, which is not a word to look for.
        words.removeAll("");
        return words;
    }

    /// The option chosen in each choice of the open screens.
    static QStringList choices()
    {
        QStringList chosen;
        // An item without a name is left out, as its line could not be told from that of another.
        const auto isChoice = [](const QQuickItem* item) {
            return !item->objectName().isEmpty() && item->property("options").isValid();
        };
        for (const QQuickItem* root : scenes().rootsFromTop()) {
            for (const QQuickItem* item : findItems(root, isChoice, Look::Shown))
                chosen << item->objectName() + "=" + item->property("index").toString();
        }
        return chosen;
    }

    static QStringList optionsOf(const QQuickItem* item)
    {
        // The property holds either an array made in QML, which arrives as a QJSValue, or a plain
        // list. An item without it gives an invalid value and so an empty list.
        const QVariant options = item->property("options");
        return options.canConvert<QJSValue>() ? options.value<QJSValue>().toVariant().toStringList()
                                              : options.toStringList();
    }

    static QStringList engraved()
    {
        QStringList texts;
        // Each of the three finds gives null when its scene is not open, so this can be called on
        // any screen and then returns an empty list. Stops with a 3-D scene wait for it to be
        // filled.
        if (const VelkUICarrousel* carrousel = VelkUICarrousel::find()) {
            for (const auto slot : {CardRing::Slot::Left, CardRing::Slot::Centre, CardRing::Slot::Right}) {
                // A slot may hold no card, for instance at the end of a short collection.
                if (world::Node* card = carrousel->cards().card(slot))
                    texts << engravedOn(*card);
            }
        }
        if (const VelkUITrophy* shown = VelkUITrophy::find()) {
            for (world::Node* node : shown->exhibit.nodes())
                texts << engravedOn(*node);
        }
        if (const auto* preview = scenes().find<VelkUITrophyPreview>("VelkUITrophyPreviewManager")) {
            for (world::Node* node : preview->exhibit.nodes())
                texts << engravedOn(*node);
        }
        return texts;
    }
};

const Stop stops[] = {
    {"collection", demo::participant, [](Walk& walk) { walk.expectShown("Title"); }},
    {"carrousel", demo::participant,
     [](Walk& walk) {
         walk.tap("ImageCarrousel");
         // Waits for the engraving because leftOver() would find nothing wrong with cards that
         // have none yet.
         walk.waitUntil("the centre card's engraving", [] { return !Walk::engraved().isEmpty(); });
     }},
    {"viewer", demo::participant, [](Walk& walk) { walk.tapTile("Semi-marathon de Bordeaux"); }},
    {"events", demo::participant,
     [](Walk& walk) {
         walk.taps({"ImageMenu", "MenuTrials"});
         walk.expectShown("TextDate");
     }},
    {"welcome", demo::participant, [](Walk& walk) { walk.open("Accueil"); }},
    {"own events", demo::organiser,
     [](Walk& walk) {
         walk.taps({"ImageMenu", "MenuCreate", "PublicEvent"});
         walk.expectShown("TextDate");
     }},
    {"results", demo::organiser,
     [](Walk& walk) {
         walk.taps({"ImageMenu", "MenuCreate", "PublicEvent",
                    Walk::ofEvent(demo::multiRaceEvent, "PanelResultats")});
         walk.taps({"noDemand", "Panel3Choix/Close"});
     }},
    {"participants", demo::organiser,
     [](Walk& walk) {
         walk.taps({"ImageMenu", "MenuCreate", "PublicEvent",
                    Walk::ofEvent(demo::multiRaceEvent, "PanelParticipants")});
     }},
    {"medals", demo::organiser,
     [](Walk& walk) {
         walk.taps({"ImageMenu", "MenuCreate", "PublicEvent",
                    Walk::ofEvent(demo::multiRaceEvent, "PanelMedailles")});
     }},
    {"statistics", demo::organiser,
     [](Walk& walk) {
         walk.taps({"ImageMenu", "MenuCreate", "PublicEvent",
                    Walk::ofEvent(demo::multiRaceEvent, "ButtonCommuniquer")});
     }},
    {"statistics not read", demo::organiser,
     [](Walk& walk) {
         // Set before the screen asks, and kept on for the whole test: a screen that reads its
         // figures again after a switch must still show the failure and not replace it with
         // numbers.
         walk.server.fault("GET", "/trials/statistics/", "refuse", Standin::always);
         walk.taps({"ImageMenu", "MenuCreate", "PublicEvent",
                    Walk::ofEvent(demo::multiRaceEvent, "ButtonCommuniquer")});
         walk.expectShown("StatsNotRead");
     }},
    {"event hub", demo::organiser,
     [](Walk& walk) {
         walk.taps({"ImageMenu", "MenuCreate", "PublicEvent",
                    Walk::ofEvent(demo::multiRaceEvent, "ButtonModifier")});
     }},
    {"trophy preview", demo::organiser,
     [](Walk& walk) {
         walk.taps({"ImageMenu", "MenuCreate", "PublicEvent", "CreateTrialButton", "VoirCreation",
                    "panelCreation/Confirm"});
         walk.wait("TrophyPreview");
         // The scene being open is not enough; without this wait the engraving could be missed by
         // the check.
         walk.waitUntil("the example's engraving", [] { return !Walk::engraved().isEmpty(); });
     }},
    {"catalogue", demo::organiser,
     [](Walk& walk) {
         walk.taps({"ImageMenu", "MenuCatalogue"});
     }},
    {"collection grid", demo::organiser, [](Walk& walk) { walk.open("Collection"); }},
    {"catalogue grid", demo::organiser, [](Walk& walk) { walk.open("Catalogue"); }},
    {"game score", demo::participant,
     [](Walk& walk) {
         // The score is put one above the trigger, and the latest trophy cleared, before the scene
         // opens on them.
         VelkUser::Instance().LatestTrophy = nullptr;
         VelkUser::Instance().SecretScore = VelkParameters::SecretGameTrigger + 1;
         walk.open("Remise");
         walk.expectShown("Tuasgagne");
     }},
    {"categories", demo::participant,
     [](Walk& walk) {
         walk.taps({"ImageMenu", "MenuCategories"});
     }},
    {"medal recovery", demo::participant,
     [](Walk& walk) {
         walk.taps({"ImageMenu", "MenuRecover"});
     }},
    {"profile", demo::participant,
     [](Walk& walk) {
         walk.taps({"ImageMenu", "MenuProfile"});
     }},
    {"about", demo::participant,
     [](Walk& walk) {
         walk.taps({"ImageMenu", "MenuAbout"});
     }},
    {"creation home", demo::organiser,
     [](Walk& walk) {
         walk.taps({"ImageMenu", "MenuCreate"});
     }},
    {"event trials", demo::organiser, [](Walk& walk) { walk.inHub("PanelEpreuves"); }},
    {"address", demo::organiser, [](Walk& walk) { walk.inHub("PanelAdresse"); }},
    {"invitations", demo::organiser,
     [](Walk& walk) {
         walk.inHub("PanelInvitations");
         walk.tap("Panel2Choix/Close");
     }},
    {"communication", demo::organiser, [](Walk& walk) { walk.inHub("PanelCommunication"); }},
    {"organisers", demo::organiser, [](Walk& walk) { walk.inHub("PanelOrganisateurs"); }},
    {"attribution", demo::organiser, [](Walk& walk) { walk.inHub("PanelAttribution"); }},
    {"designer", demo::organiser, [](Walk& walk) { walk.inHub("PanelCreation"); }},
    {"service plus", demo::organiser, [](Walk& walk) { walk.inHub("PanelServicePlus"); }},
    {"race form", demo::organiser,
     [](Walk& walk) {
         // Spelled out because inHub() goes to the event with several races, whereas the form is
         // reached here through a draft.
         walk.taps({"ImageMenu", "MenuCreate", "PublicEvent",
                    Walk::ofEvent(demo::draftEvent, "ButtonModifier"), "PanelEpreuves"});
         walk.expectShown("dropdownTrialType");
     }},
    {"recap", demo::organiser,
     [](Walk& walk) {
         walk.taps({"ImageMenu", "MenuCreate", "PublicEvent",
                    Walk::ofEvent(demo::twoRaceDraft, "ButtonModifier"), "PanelConsultation"});
         walk.expectShown("Sponsor/Titre");
     }},
    {"private recap", demo::organiser,
     [](Walk& walk) {
         walk.taps(
             {"ImageMenu", "MenuCreate", "PublicEvent", Walk::ofEvent(demo::draftEvent, "ButtonModifier")});
         walk.idle();
         // Private events are fetched on request, and the idle() after it lets the list arrive.
         // first() needs a list that is not empty, so these steps cannot change places.
         wizard().findOwnEvents(true);
         walk.idle();
         wizard().SetCurrentTrial(wizard().UserOwnTrials.first());
         // The flag and the previous scene are what the usual way in would have left behind. They
         // are set by hand before open(), as this stop jumps straight to the scene.
         wizard().FromCreatePrivateTrial = true;
         wizard().PreviousScenes << "TrialCreate";
         walk.open("TrialCreatePrivateEvent");
         walk.tap("PanelRecap");
         walk.expectShown("PanelInvitesCount");
     }},
    {"quote", demo::organiser,
     [](Walk& walk) {
         walk.taps(
             {"ImageMenu", "MenuCreate", "PublicEvent", "CreateTrialButton", "PanelCustom", "Continue"});
         walk.type("nbParticipants", "2600");
         walk.expectShown("tarifTotal");
     }},
    {"diploma", demo::participant,
     [](Walk& walk) {
         walk.tapTile("Semi-marathon de Bordeaux");
         walk.tap("Icone Documents");
         walk.expectShown("Results");
     }},
    {"share", demo::participant,
     [](Walk& walk) {
         walk.tapTile("Semi-marathon de Bordeaux");
         walk.tap("Icone Partager");
         walk.expectShown("TextEventEpreuveFB");
     }},
    {"registration form", demo::participant,
     [](Walk& walk) {
         // The event is looked up by its code in a call of the test's own, since the form is
         // opened directly and not from a list.
         const TrialsParameters filter{
             .open_trials = true, .participated = true, .code = demo::teamEvent.code};
         const auto found = VelkTrialsAPIClient::Instance().GetTrials("", filter, false);
         // value() is read below, so the call must have settled first. The lambda refers to
         // `found`, which stays in place during the wait.
         walk.waitUntil("the event", [&] { return found.settled(); });
         RegistrationConfiguration form = registrationFor(
             found.value().data.value(0), RegistrationMode::MeRegistration, [](const auto&) {});
         // Turned on whatever the event says, so that the form has the team choice used below.
         form.teamOn = true;
         openRegistrationForm(&walk.window(), form);
         walk.expectShown("PanelNouveauParticipant");
         // The second option is chosen so that a switch which put the choice back to the first
         // would show when choices() is compared.
         walk.choose("teamfield", 1);
     }},
    {"trophy recovery", demo::claimant, [](Walk& walk) { walk.wait("UserTrophyRecover"); }},
    {"banner", demo::participant,
     [](Walk& walk) {
         // The one banner whose texts the app paints, kept on show.
         QList<pubSprite>& banners = VelkPub::Instance().bannerPubSpriteList;
         // Searches anew at each call, because the list can change while the test waits and an
         // iterator kept from before could then dangle.
         const auto organisers = [&banners] {
             return std::ranges::find(banners, "banner-organisers", &pubSprite::filename);
         };
         // The entry alone is not enough: its pubBanner may come later, and it is dereferenced
         // below.
         walk.waitUntil("the organisers' banner",
                        [&] { return organisers() != banners.end() && organisers()->pubBanner; });
         // The entry is copied into the new list before the old one is dropped. With a single
         // banner left, no other can take its turn in the slot during the checks. Iterators from
         // before are invalid from here on, hence first() below.
         banners = {*organisers()};
         scenes().find<BannerSlot>()->SetPubTemplate(*banners.first().pubBanner);
         walk.idle();
         // Makes sure that the slot has moved on from the text of ListBanner; otherwise the stop
         // would pass without having looked at the organisers' banner.
         EXPECT_NE(walk.text("SponsorParent"), translate("ListBanner"));
     }},
};

// After a switch from the menu, every text of every open screen is in the new language, those that the
// screen made when it opened among them: dates, counts, places and the engravings of its 3-D scene.
TEST_P(Walk, NoOpenScreenKeepsTheLanguageItWasSwitchedFrom)
{
    launchSignedIn(GetParam().account.email);
    // Read from the app after sign-in and not assumed, so the test works from either language. A
    // locale other than en-US is followed by en-US.
    const QString first = VelkLocalizationManager::Instance().GetCurrentLocale();
    const QString second = first == "en-US" ? "fr-FR" : "en-US";
    wait("TrophyList");
    // Pictures that are still loading would make the screenshots differ from run to run.
    waitUntil("the list pictures", [] { return user().nbImageTrophyLoaded >= user().nbTrophyToBeLoaded; });
    GetParam().reach(*this);
    idle();
    // "own events" becomes "own-events-", then takes the locale: "own-events-en-US".
    const QString pictured = QString(GetParam().name).replace(' ', '-') + "-";
    picture(pictured + first);
    // Noted before the first switch and used for both comparisons, so that a choice lost on the
    // way there is not accepted on the way back.
    const QStringList chosen = choices();

    switchTo(second == "en-US" ? english : french);
    // The language just left is `own` here, so whatever the vocabulary recognises has stayed
    // behind.
    EXPECT_THAT(leftOver(Vocabulary(first, second)), testing::IsEmpty())
        << "switched to " << second.toStdString();
    EXPECT_EQ(choices(), chosen) << "switched to " << second.toStdString();
    picture(pictured + second);

    // The way back uses the opposite vocabulary and covers texts that follow a first switch but
    // not a second, such as those of items made anew by it.
    switchTo(first == "en-US" ? english : french);
    EXPECT_THAT(leftOver(Vocabulary(second, first)), testing::IsEmpty())
        << "switched back to " << first.toStdString();
    EXPECT_EQ(choices(), chosen) << "switched back to " << first.toStdString();
    picture(pictured + first + "-again");
}

// Test names may not contain spaces, so "statistics not read" runs as "statisticsnotread". Names
// in the table have to stay different from each other once the spaces are gone.
INSTANTIATE_TEST_SUITE_P(, Walk, testing::ValuesIn(stops),
                         [](const auto& info) { return QString(info.param.name).remove(' ').toStdString(); });

} // namespace
} // namespace velk::test
