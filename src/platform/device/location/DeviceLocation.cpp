// The location module: all that links the position and sensor libraries, which the first use of the
// location loads. It finds the service's own code in the program, which exports it.

#include "platform/device/LocationService.h"

#include <QAccelerometer>
#include <QCompass>
#include <QGeoPositionInfoSource>
#include <QRotationSensor>

#include <cmath>

namespace velk {
namespace {

// Qt gives NaN for a figure that a position lacks, such as the altitude of a two-dimensional fix.
// The reading holds 0 instead, so a 0 may also mean unknown.
double orZero(double value)
{
    return std::isnan(value) ? 0 : value;
}

class DeviceLocation : public LocationService {
public:
    DeviceLocation()
    {
        if (!m_source)
            return;
        connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, &DeviceLocation::takePosition);
        // An error counts only between start() and the first position. Once Running, the status
        // and the last reading stay as they are.
        connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, [this] {
            if (m_status == Status::Initializing)
                setStatus(Status::Failed);
        });
    }

    bool isEnabledByUser() const override { return m_source && m_source->supportedPositioningMethods(); }
    Status status() const override { return m_status; }
    LocationReading reading() const override { return m_reading; }

    // Takes effect once: after the first call, even one that ended in Failed, nothing here sets
    // the status back to Stopped.
    void start() override
    {
        if (m_status != Status::Stopped)
            return;
        // Set before the updates start, because the error handler acts only on Initializing and
        // would pass over an error raised inside startUpdates().
        setStatus(m_source ? Status::Initializing : Status::Failed);
        if (!m_source)
            return;
        m_source->startUpdates();
        startSensors();
    }

private:
    // Emits changed() even if the status stays the same. takePosition() relies on this to announce
    // each new reading while Running.
    void setStatus(Status status)
    {
        m_status = status;
        Q_EMIT changed();
    }

    void takePosition(const QGeoPositionInfo& position)
    {
        m_reading.latitude = orZero(position.coordinate().latitude());
        m_reading.longitude = orZero(position.coordinate().longitude());
        m_reading.altitude = orZero(position.coordinate().altitude());
        m_reading.horizontalAccuracy = orZero(position.attribute(QGeoPositionInfo::HorizontalAccuracy));
        m_reading.verticalAccuracy = orZero(position.attribute(QGeoPositionInfo::VerticalAccuracy));
        // Milliseconds become seconds with their fraction: 1500 gives 1.5.
        m_reading.timestamp = position.timestamp().toMSecsSinceEpoch() / 1000.0;
        setStatus(Status::Running);
    }

    void startSensors()
    {
        follow(m_compass, [this](const QCompassReading& compass) {
            m_reading.heading = compass.azimuth();
            m_reading.headingAccuracy = compass.calibrationLevel();
        });
        follow(m_rotation, [this](const QRotationReading& angles) {
            m_reading.attitude = QQuaternion::fromEulerAngles(angles.x(), angles.y(), angles.z());
        });
        // User mode leaves gravity out, so a device at rest reads about zero on all axes.
        m_accelerometer.setAccelerationMode(QAccelerometer::User);
        follow(m_accelerometer, [this](const QAccelerometerReading& push) {
            m_reading.acceleration = QVector3D(push.x(), push.y(), push.z());
        });
    }

    // The connection keeps a reference to `sensor`, which must therefore live as long as this
    // object, as the members do. Readings emit changed() without touching the status, so a heading
    // can arrive while still Initializing.
    template <class Sensor, class Take>
    void follow(Sensor& sensor, Take take)
    {
        connect(&sensor, &QSensor::readingChanged, this, [this, &sensor, take] {
            take(*sensor.reading());
            Q_EMIT changed();
        });
        sensor.start();
    }

    // Null where Qt finds no positioning plugin, hence the checks before each use.
    QGeoPositionInfoSource* m_source = QGeoPositionInfoSource::createDefaultSource(this);
    QCompass m_compass;
    QRotationSensor m_rotation;
    QAccelerometer m_accelerometer;
    Status m_status = Status::Stopped;
    LocationReading m_reading;
};

} // namespace
} // namespace velk

extern "C" Q_DECL_EXPORT velk::LocationService* velkOpenLocation()
{
    return new velk::DeviceLocation;
}
