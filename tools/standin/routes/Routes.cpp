#include "standin/routes/Routes.h"

namespace velk::standin {

Routes allRoutes()
{
    Routes all;
    for (const auto family : {signInRoutes, userRoutes})
        std::ranges::copy(family(), std::back_inserter(all));
    return all;
}

} // namespace velk::standin
