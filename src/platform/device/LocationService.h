#pragma once

#include <QObject>
#include <QQuaternion>
#include <QVector3D>

#include <memory>

namespace velk {

/// The latest position and sensor values; 0 for what the device does not measure.
struct LocationReading {
    double latitude = 0;           ///< degrees
    double longitude = 0;          ///< degrees
    double altitude = 0;           ///< metres
    double horizontalAccuracy = 0; ///< metres
    double verticalAccuracy = 0;   ///< metres
    double timestamp = 0;          ///< seconds since 1970
    double heading = 0;            ///< degrees from north
    double headingAccuracy = 0;    ///< from 0 (not calibrated) to 1
    QQuaternion attitude;
    QVector3D acceleration; ///< m/s², without gravity
};

/// Position, compass and motion sensors. Having none of them is ordinary.
class LocationService : public QObject {
    Q_OBJECT

public:
    enum class Status { Stopped, Initializing, Running, Failed };

    static std::unique_ptr<LocationService> makeDefault();

    virtual bool isEnabledByUser() const = 0;
    /// Starts the position source and the sensors.
    virtual void start() = 0;
    virtual Status status() const = 0;
    virtual LocationReading reading() const = 0;

Q_SIGNALS:
    /// The status or the reading changed.
    void changed();
};

} // namespace velk
