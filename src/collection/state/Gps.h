#pragma once

#include "frame/core/SingletonClass.h"
#include "platform/async/Routine.h"

#include <QQuaternion>
#include <QVector3D>

namespace velk {

/// Follows the phone's position from its first use on, and asks for the banners once a user is signed in.
class Gps : public SingletonClass<Gps> {
public:
    static double distBetween2GpsDegreesCoordinatesInMeters(double lat1, double lon1, double lat2,
                                                            double lon2);

    // All stay 0 without a position.
    float GPSlatitude = 0;
    float GPSlongitude = 0;
    float GPSaltitude = 0;
    float GPSaccuracyH = 0;
    float GPSaccuracyV = 0;
    float compass = 0;
    float compassAccuracy = 0;
    double GPStimestamp = 0;
    QQuaternion gyro;
    QVector3D acceleration;
    bool GPSInputLocationOk = false;

protected:
    void VelkAwake() override { locate(); }

private:
    Routine locate();
    Routine requestBanners();
    void takeReading();
};

} // namespace velk
