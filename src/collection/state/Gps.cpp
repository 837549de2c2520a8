/*
 * Waits for the device's location service to settle, copies its readings into plain fields, then
 * has the banners requested. locate() reaches requestBanners() on each of its paths, so a missing
 * position does not hold the banners back. Once a position has been found, takeReading() runs
 * again at each change the service signals.
 */
#include "collection/state/Gps.h"

#include "collection/state/VelkPub.h"
#include "frame/state/VelkUser.h"
#include "platform/device/LocationService.h"
#include "platform/device/Log.h"

#include <QtMath>

namespace velk {

// Takes degrees and applies the spherical law of cosines. Two points one degree of latitude apart
// on the same meridian give about 111,108 metres.
double Gps::distBetween2GpsDegreesCoordinatesInMeters(double lat1, double lon1, double lat2, double lon2)
{
    constexpr double earthRadius = 6'366'000;
    const double from = qDegreesToRadians(lat1);
    const double to = qDegreesToRadians(lat2);
    const double cosine = std::sin(from) * std::sin(to) +
                          std::cos(from) * std::cos(to) * std::cos(qDegreesToRadians(lon1 - lon2));
    // Rounding can take the cosine of a tiny angle just past 1.
    return std::acos(std::clamp(cosine, -1.0, 1.0)) * earthRadius;
}

Routine Gps::locate()
{
    using enum LocationService::Status;
    LocationService& location = service<LocationService>();
    if (!location.isEnabledByUser()) {
        log::warning("GPS : User has not enabled GPS !");
        requestBanners();
        co_return;
    }

    location.start();
    // Checks once a second, for 20 seconds at most. A service that settles after three waits
    // leaves 17, and its status then decides; 0 left means a time-out.
    int secondsLeft = 20;
    for (; secondsLeft > 0 && location.status() == Initializing; --secondsLeft)
        co_await seconds(1);

    if (secondsLeft == 0) {
        log::warning("GPS: Timed out");
    } else if (location.status() == Failed) {
        log::warning("GPS: Unable to determine device location");
    } else {
        log::info("GPS: Input location Ok");
        GPSInputLocationOk = true;
        // The reading already at hand is taken directly, since the connection below only brings
        // later changes.
        takeReading();
        connect(&location, &LocationService::changed, this, &Gps::takeReading);
        co_await seconds(1);
    }
    requestBanners();
}

Routine Gps::requestBanners()
{
    const VelkUser& user = VelkUser::Instance();
    // The banner request needs a session token and gives up without one, so it waits for the user.
    co_await until([&user] { return user.Userloaded; });
    VelkPub::Instance().GetBannersPubFromServer();
}

void Gps::takeReading()
{
    const LocationReading reading = service<LocationService>().reading();
    GPSlatitude = float(reading.latitude);
    GPSlongitude = float(reading.longitude);
    GPSaltitude = float(reading.altitude);
    GPSaccuracyH = float(reading.horizontalAccuracy);
    GPSaccuracyV = float(reading.verticalAccuracy);
    GPStimestamp = reading.timestamp;
    compass = float(reading.heading);
    compassAccuracy = float(reading.headingAccuracy);
    gyro = reading.attitude;
    acceleration = reading.acceleration;
}

} // namespace velk
