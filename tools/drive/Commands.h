#pragma once

#include "drive/Driver.h"

namespace velk::drive {

/// Carries out one line of the driver's language and gives its answer: "ok [value]" or "error why".
QString execute(Driver& driver, const QString& line);

} // namespace velk::drive
