#pragma once

#include "platform/device/Random.h"
#include "platform/service/Service.h"

#include <utility>

namespace velk::MyExtensions {

/// Fisher-Yates from the end. Unlike std::shuffle, a seed gives the same order with every standard library.
template <class List>
void Shuffle(List& list)
{
    for (int n = int(list.size()); n > 1; --n)
        std::swap(list[service<Random>().below(n)], list[n - 1]);
}

} // namespace velk::MyExtensions
