#include "platform/device/LocationService.h"

#include "platform/device/Log.h"
#include "platform/service/Module.h"

namespace velk {
namespace {

/// What is left without the location module: a device that measures nothing.
class NoLocation : public LocationService {
public:
    bool isEnabledByUser() const override { return false; }
    void start() override
    {
        m_status = Status::Failed;
        Q_EMIT changed();
    }
    Status status() const override { return m_status; }
    LocationReading reading() const override { return {}; }

private:
    Status m_status = Status::Stopped;
};

/// The module's one entry, `velkOpenLocation`.
using OpenLocation = LocationService* (*)();

} // namespace

std::unique_ptr<LocationService> LocationService::makeDefault()
{
    const ModuleEntry module = moduleEntry("velkcup-location", "velkOpenLocation");
    if (module.function)
        return std::unique_ptr<LocationService>(reinterpret_cast<OpenLocation>(module.function)());
    log::error("Location | no location module: " + module.error);
    return std::make_unique<NoLocation>();
}

} // namespace velk
