/*
 * Keeps services in one vector, in order of first registration, and searches it by type. A
 * replacement takes over its predecessor's place, which also decides when it is destroyed.
 */
#include "platform/service/Service.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace velk {
namespace {

struct Entry {
    std::type_index type;
    std::shared_ptr<void> service;
};

std::vector<Entry>& registry()
{
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

void* detail::findService(std::type_index type)
{
    const auto found = std::ranges::find(registry(), type, &Entry::type);
    return found == registry().end() ? nullptr : found->service.get();
}

void detail::keepService(std::type_index type, std::shared_ptr<void> service)
{
    // On replacement the old service is swapped into the parameter, so it dies after the registry
    // holds the new one.
    const auto found = std::ranges::find(registry(), type, &Entry::type);
    if (found == registry().end())
        registry().push_back({type, std::move(service)});
    else
        found->service.swap(service);
}

void detail::missingService(std::type_index type)
{
    qFatal("Nothing provides the service %s", type.name());
}

void resetServices()
{
    // A destructor may ask for other services, so each one leaves the registry before it dies.
    while (!registry().empty()) {
        // Services registered by this destructor are taken by later rounds.
        const Entry last = std::move(registry().back());
        registry().pop_back();
    }
}

} // namespace velk
