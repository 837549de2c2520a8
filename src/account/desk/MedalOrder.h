#pragma once

#include <QString>

namespace velk {

/// A participant's medal order, as the desk keeps it in the notes of their account: "order#payment#comment".
struct MedalOrder {
    static MedalOrder read(const QString& notes);

    /// The notes of a confirmed order.
    QString notes() const;
    /// What the order amounts to, in the language in force.
    QString summary() const;

    bool engraved = false;
    bool paid = false;
    QString comment;
    bool ordered = false;    ///< Whether engraved or not.
    bool hasPayment = false; ///< Whether paid or not.
};

} // namespace velk
