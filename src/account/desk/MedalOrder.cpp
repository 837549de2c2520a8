#include "account/desk/MedalOrder.h"

#include "frame/core/I18n.h"

namespace velk {
namespace {

QString orderText(bool engraved)
{
    // As the notes keep it, in French whatever the desk's language.
    return engraved ? "Cde Médaille Gravée" : "Cde Médaille Non Gravée";
}

QString paymentText(bool paid)
{
    return paid ? "Réglée" : "Non Réglée";
}

} // namespace

MedalOrder MedalOrder::read(const QString& notes)
{
    const QString first = notes.section('#', 0, 0);
    const QString second = notes.section('#', 1, 1);
    MedalOrder order{.engraved = first == orderText(true), .paid = second == paymentText(true)};
    order.ordered = order.engraved || first == orderText(false);
    order.hasPayment = order.paid || second == paymentText(false);

    // Whatever is neither order nor payment is the comment, with any "#" of its own.
    if (order.hasPayment)
        order.comment = (order.ordered ? "" : first) + notes.section('#', 2);
    else
        order.comment = order.ordered ? notes.section('#', 1) : notes;
    return order;
}

QString MedalOrder::notes() const
{
    return orderText(engraved) + '#' + paymentText(paid) + '#' + comment;
}

QString MedalOrder::summary() const
{
    QString text = translate(!ordered   ? "DeskSummaryNone"
                             : engraved ? "DeskSummaryEngraved"
                                        : "DeskSummaryPlain");
    if (hasPayment)
        text += " / " + translate(paid ? "DeskSummaryPaid" : "DeskSummaryUnpaid");
    return text;
}

} // namespace velk
