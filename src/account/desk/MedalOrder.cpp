#include "account/desk/MedalOrder.h"

namespace velk {
namespace {

QString medalText(bool engraved)
{
    return engraved ? "Gravée" : "Non Gravée";
}

QString orderText(bool engraved)
{
    return "Cde Médaille " + medalText(engraved);
}

QString paymentText(bool paid)
{
    return paid ? "Réglée" : "Non Réglée";
}

QString paymentSummary(bool paid)
{
    return paid ? " / Réglé" : " / Non Réglé";
}

} // namespace

MedalOrder MedalOrder::read(const QString& notes)
{
    const QString first = notes.section('#', 0, 0);
    const QString second = notes.section('#', 1, 1);
    MedalOrder order{.engraved = first == orderText(true), .paid = second == paymentText(true)};
    const bool ordered = order.engraved || first == orderText(false);
    const bool hasPayment = order.paid || second == paymentText(false);

    order.summary = ordered ? medalText(order.engraved) : "Pas d'achats";
    if (hasPayment)
        order.summary += paymentSummary(order.paid);

    // Whatever is neither order nor payment is the comment, with any "#" of its own.
    if (hasPayment)
        order.comment = (ordered ? "" : first) + notes.section('#', 2);
    else
        order.comment = ordered ? notes.section('#', 1) : notes;
    return order;
}

QString MedalOrder::notes() const
{
    return orderText(engraved) + '#' + paymentText(paid) + '#' + comment;
}

QString MedalOrder::confirmedSummary() const
{
    return medalText(engraved) + paymentSummary(paid);
}

} // namespace velk
