/*
 * Splits the page's address into the sign-in values and prepares what the trophy and the labels
 * say of a result.
 */
#include "collection/web/WebPage.h"

#include "frame/core/I18n.h"
#include "trophy/state/VelkEvent.h"

namespace velk {

std::optional<WebPage::Request> WebPage::request() const
{
    // "page?12&AB&7" gives "12", "AB" and "7"; a fourth part is ignored, and empty parts still
    // count towards the three.
    const QStringList parts = address.section('?', 1).split('&');
    if (parts.size() < 3)
        return std::nullopt;
    return Request{parts[0], parts[1], parts[2]};
}

QString webPlace(const VelkEvent& result)
{
    if (result.resultNumber < 1)
        return {};
    return placeText(result.resultNumber);
}

void engraveByCount(world::Node& trophy, const QString& userName, const VelkEvent& result)
{
    std::vector<world::Node*> elements = trophy.subtree();
    std::erase_if(elements, [](const world::Node* node) { return !node->text(); });
    if (elements.size() != 2 && elements.size() != 6)
        return;
    const QStringList texts{userName,
                            webPlace(result),
                            result.epreuve,
                            result.resultTxt,
                            result.date.toString("dd/MM/yyyy"),
                            result.sponsorName};
    // The list is in the order of the model's texts, so a model with two receives only the user's
    // name and the place.
    for (size_t index = 0; index < elements.size(); ++index)
        elements[index]->setTextValue(texts[qsizetype(index)]);
}

} // namespace velk
