#pragma once

#include "standin/store/Database.h"

namespace velk::standin {

void seedDemo(Database& db);
/// Adds the big collections and the big race to the demo.
void seedLarge(Database& db);

} // namespace velk::standin
