#pragma once

#include "standin/server/Router.h"

namespace velk::standin {

Routes signInRoutes();
Routes userRoutes();
Routes categoryRoutes();
Routes resultRoutes();
Routes recoveryRoutes();
Routes trialRoutes();
Routes trialCreationRoutes();
Routes organiserRoutes();
Routes participantRoutes();
Routes guestRoutes();
Routes deskRoutes();
Routes communicationRoutes();
Routes catalogueRoutes();
Routes pictureRoutes();
Routes orderRoutes();

Routes allRoutes();

} // namespace velk::standin
