#pragma once

#include "backend/trials/TrialRecords.h"

#include <optional>

namespace velk {

/// How the results of a trial type are typed, shown and read back.
class ResultFormat {
public:
    enum class Kind { Decimal, Whole, Time, Unknown };

    explicit ResultFormat(TrialTypeItem type = {}) : m_type(std::move(type)) {}

    Kind kind() const;
    const QString& pattern() const { return m_type.format; }

    /// The shape of a value, "x" standing for a digit.
    QString getFormatResult(bool withPrefixAndSuffix) const;
    /// What a stored result shows, such as "3ème / 12.50 km".
    QString getTextPlace(int rank, const QString& original_score) const;
    /// The bare value in a text shown in the language in force; empty when there is none or it does not read.
    QString extractValuefromResult(const QString& instr) const;
    /// What a field shows for a bare value. One that does not read stays as it is.
    QString shownValue(const QString& value) const;
    /// A partly typed time, filled up with zeros. None when a unit after a ':' exceeds 59.
    std::optional<QString> completedTime(const QString& typed) const;

private:
    QString placeholderCore() const;
    bool ranksByPlace() const { return m_type.result_assignment_mode == "Rank"; }
    std::optional<QString> printed(const QString& value) const;
    QString withAffixes(const QString& value) const;

    TrialTypeItem m_type;
};

} // namespace velk
