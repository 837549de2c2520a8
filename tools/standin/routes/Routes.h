#pragma once

#include "standin/server/Router.h"

namespace velk::standin {

Routes signInRoutes();
Routes userRoutes();

Routes allRoutes();

} // namespace velk::standin
