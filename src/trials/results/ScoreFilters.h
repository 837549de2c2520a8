#pragma once

#include "kit/controls/InputFilter.h"
#include "trials/results/ResultFormat.h"

namespace velk {

/// Keeps the digits of a time, and shows them with the format's ':' and '.'.
class VelkUITrialTimeFilter : public DigitPattern {
public:
    explicit VelkUITrialTimeFilter(const QString& formatFilter);
};

/// Lets a signed number through. In a decimal one, the comma key types the point.
class NumberFilter : public InputFilter {
public:
    explicit NumberFilter(bool decimal) : m_decimal(decimal) {}

    QString rawAfterEdit(const QString& raw, const QString& typed) const override;

private:
    bool m_decimal;
};

/// The filter of a field in that format; none for an unknown format.
std::unique_ptr<InputFilter> filterFor(const ResultFormat& format);

} // namespace velk
