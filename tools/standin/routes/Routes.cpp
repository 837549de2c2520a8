#include "standin/routes/Routes.h"

namespace velk::standin {

Routes allRoutes()
{
    Routes all;
    for (const auto family :
         {signInRoutes, userRoutes, categoryRoutes, resultRoutes, recoveryRoutes, trialRoutes,
          trialCreationRoutes, organiserRoutes, participantRoutes, guestRoutes, deskRoutes,
          communicationRoutes, catalogueRoutes, pictureRoutes, orderRoutes})
        std::ranges::copy(family(), std::back_inserter(all));
    return all;
}

} // namespace velk::standin
