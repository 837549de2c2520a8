#pragma once

#include <QString>

namespace velk {

/// The words for a range of places: (0, 0) is everybody, (n, 0) from n to the last, (0.5, 0.5) not chosen
/// yet.
QString rankText(float lower, float upper);

} // namespace velk
