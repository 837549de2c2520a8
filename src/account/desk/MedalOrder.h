#pragma once

#include <QString>

namespace velk {

/// A participant's medal order, as the desk keeps it in the notes of their account: "order#payment#comment".
struct MedalOrder {
    static MedalOrder read(const QString& notes);

    /// The notes and the summary of a confirmed order.
    QString notes() const;
    QString confirmedSummary() const;

    bool engraved = false;
    bool paid = false;
    QString comment;
    /// What the notes that were read amount to.
    QString summary;
};

} // namespace velk
