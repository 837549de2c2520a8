#include "platform/device/LocationService.h"

#include "platform/device/Log.h"

#include <QCoreApplication>
#include <QLibrary>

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
    QLibrary library(QCoreApplication::applicationDirPath() + "/velkcup-location");
    if (auto open = reinterpret_cast<OpenLocation>(library.resolve("velkOpenLocation")))
        return std::unique_ptr<LocationService>(open());
    log::error("Location | no location module: " + library.errorString());
    return std::make_unique<NoLocation>();
}

} // namespace velk
