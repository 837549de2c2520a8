#pragma once

#include "drive/Driver.h"
#include "frame/state/VelkUser.h"

namespace velk::bench {

/// Waits until every picture of the collection, of both kinds, is in: the loader pauses between them, and
/// its pauses pass for quiet.
inline void awaitCollection(drive::Driver& driver)
{
    const int patience = std::exchange(driver.options.patience, 120'000);
    driver.waitUntil("the collection", [] { return VelkUser::Instance().isCollectionComplete(); });
    driver.options.patience = patience;
    driver.idle();
}

} // namespace velk::bench
