/*
 * Turns a typed result pattern into a stored format, and compares two trial types without their
 * ids.
 */
#include "wizard/trial/ResultTypes.h"

namespace velk {

std::optional<QString> resultFormatFromTyped(const QString& typed)
{
    // contains() is true for an empty string, so this case must be refused first.
    if (typed.isEmpty())
        return std::nullopt;
    if (QString("dd:hh:mm:ss.fffff").contains(typed))
        return typed;
    if (!QString("x.xxxxxx").contains(typed))
        return std::nullopt;
    // "x.xxx" has four x, one of them before the point, and gives "F3".
    return typed == "x" ? "D" : "F" + QString::number(typed.count('x') - 1);
}

bool isSameDefinition(const TrialTypeItem& a, const TrialTypeItem& b)
{
    const auto definition = [](const TrialTypeItem& type) {
        return std::tie(type.name, type.format, type.result_assignment_mode, type.highest_score_wins,
                        type.prefix, type.suffix);
    };
    return definition(a) == definition(b);
}

} // namespace velk
