/*
 * Turns a result into texts keyed by element name, then writes them on the matching text nodes of
 * a trophy. engravingTexts() takes the rank and the dates already worded, so the caller chooses
 * their form, while engrave() decides which elements are filled and which are hidden. A key must
 * equal the name of the model's node, or that node keeps its own text.
 */
#include "trophy/stage/Engraving.h"

#include "frame/core/VelkLocalizationManager.h"
#include "trophy/state/VelkEvent.h"

namespace velk {
namespace {

/// An empty part leaves no lone separator.
QString joined(QStringList parts, const QString& separator)
{
    parts.removeAll(QString(""));
    return parts.join(separator);
}

// One call adds four keys. The prefix keeps two people apart: `equipier_nom_prenom` is the
// teammate's, `nom_prenom` the holder's.
void addNames(EngravingTexts& texts, const QString& prefix, const QString& gender, const QString& firstName,
              const QString& lastName)
{
    texts[prefix + "nom_prenom"] = lastName + ' ' + firstName;
    texts[prefix + "prenom_nom"] = firstName + ' ' + lastName;
    texts[prefix + "genre_nom_prenom"] = gender + ' ' + lastName + ' ' + firstName;
    texts[prefix + "genre_prenom_nom"] = gender + ' ' + firstName + ' ' + lastName;
}

/// The object's own flag does not count: it is engraved before it is shown.
bool isShownWithin(const world::Node* node, const world::Node& trophy)
{
    // `node` must lie inside `trophy`, or the climb would go past the root to a null parent. A
    // hidden node on the way stops it early and gives false.
    while (node != &trophy && node->isShown())
        node = node->parentNode();
    return node == &trophy;
}

} // namespace

QLocale currentDateRules()
{
    return QLocale(VelkLocalizationManager::Instance().GetCurrentLocale());
}

QString longDate(QDate date, const QLocale& dtfi)
{
    return dtfi.toString(date, "d MMMM yyyy");
}

EngravedDates viewerDates(QDate date, const QLocale& dtfi)
{
    // In English, 2 June 2019 gives "2 June 2019", "2 Jun 2019" and "02/06/2019".
    return {longDate(date, dtfi), dtfi.toString(date, "d MMM yyyy"), dtfi.toString(date, "dd/MM/yyyy")};
}

// The full and brief forms are the same digits, such as 02/06/2019; only the medium one spells the
// month.
EngravedDates previewDates(QDate date)
{
    const QString brief = QLocale::system().toString(date, "dd/MM/yyyy");
    return {brief, QLocale("fr-FR").toString(date, "d MMM yyyy"), brief};
}

QString fullName(const VelkEvent& result)
{
    return result.firstname + ' ' + result.lastname;
}

EngravingTexts engravingTexts(const VelkEvent& result, const QString& rank, const EngravedDates& dates)
{
    // For the combined lines, a result "1:42" and a rank "3e" give "1:42 / 3e"; without a rank,
    // just "1:42".
    EngravingTexts texts{
        {"evenement", result.eventName},
        {"epreuve", result.epreuve},
        {"sousepreuve", result.sous_epreuve},
        {"epreuve_sousepreuve", joined({result.epreuve, result.sous_epreuve}, " - ")},
        {"nom", result.lastname},
        {"prenom", result.firstname},
        {"date", dates.full},
        {"date_moyenne", dates.medium},
        {"date_courte", dates.brief},
        {"date_naissance", result.birthdate},
        {"classement", rank},
        {"resultat", result.resultTxt},
        {"resultat_place", joined({result.resultTxt, rank}, " / ")},
        {"place_resultat", joined({rank, result.resultTxt}, " / ")},
        {"equipe", result.teamName},
        {"sponsor", result.sponsorName},
        {"message", result.message},
        {"num_dossard", result.bibNumber},
        {"info1", result.info1},
        {"info2", result.info2},
    };
    addNames(texts, "", result.gender, result.firstname, result.lastname);
    addNames(texts, "equipier_", result.teammateGender, result.teammateFirstname, result.teammateLastname);
    return texts;
}

void engrave(world::Node& trophy, const EngravingTexts& texts, Elements elements)
{
    std::vector<world::Node*> examined = trophy.subtree();
    // Visibility is judged before the loop below shows or hides anything, so its changes cannot
    // affect which elements are filled.
    std::erase_if(examined, [&](const world::Node* node) {
        return !node->text() || !texts.contains(node->name()) ||
               (elements == Elements::ShownOnly && !isShownWithin(node, trophy));
    });
    const bool teamSet = !texts["equipe"].isEmpty();
    // Only elements kept by the filter count, so with ShownOnly a hidden combined line does not
    // make the separate rank and result disappear.
    const bool combined = teamSet && std::ranges::count(examined, "resultat_place", &world::Node::name) > 0;

    for (world::Node* element : examined) {
        const QString name = element->name();
        element->setTextValue(texts[name]);
        if (combined && (name == "classement" || name == "resultat" || name == "resultat_place"))
            element->setShown(name == "resultat_place");
        else if (!teamSet && name == "equipe")
            element->setShown(false);
    }
}

} // namespace velk
