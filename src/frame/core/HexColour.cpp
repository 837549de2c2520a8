/*
 * Checks the whole text first, then cuts it into channels of one or two digits.
 */
#include "frame/core/HexColour.h"

#include <QRegularExpression>

namespace velk {

std::optional<QColor> parseHexColour(const QString& digits)
{
    static const QRegularExpression wellFormed(R"(\A([[:xdigit:]]{3,4}|[[:xdigit:]]{6}|[[:xdigit:]]{8})\z)");
    if (!wellFormed.match(digits).hasMatch())
        return std::nullopt;
    const int width = digits.size() <= 4 ? 1 : 2;
    const auto channel = [&](int index) {
        const QString part = digits.mid(index * width, width);
        // "F80" gives FF, 88 and 00, that is 255, 136 and 0; the absent fourth channel becomes
        // 255, fully opaque.
        return part.isEmpty() ? 255 : part.repeated(2 / width).toInt(nullptr, 16);
    };
    return QColor(channel(0), channel(1), channel(2), channel(3));
}

} // namespace velk
