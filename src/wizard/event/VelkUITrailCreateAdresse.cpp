/*
 * Copies the address and coordinates of the wizard's current event into the input fields and back,
 * then has the wizard save it. Zero degrees stands for no coordinate: it shows as an empty field,
 * and an empty field is read as zero.
 */
#include "wizard/event/VelkUITrailCreateAdresse.h"

#include "frame/core/VelkParameters.h"

namespace velk {
namespace {

const SceneRegistration<VelkUITrailCreateAdresse> scene(SceneNames::TRIAL_CREATE_ADDRESS,
                                                        "wizard/event/Address.qml");

QString coordinateText(double degrees)
{
    // The fixed format avoids exponents: 0.00001 stays "0.00001" instead of becoming "1e-05".
    return degrees == 0 ? "" : QString::number(degrees, 'f', QLocale::FloatingPointShortest);
}

/// With a point or a comma. Zero, which stands for none, when it does not read.
double readCoordinate(QString text)
{
    const double degrees = text.replace(',', '.').toDouble();
    return std::isfinite(degrees) ? degrees : 0;
}

} // namespace

void VelkUITrailCreateAdresse::fill()
{
    const VelkTrialsData& event = *wizard().currentTrial;
    num.setText(event.address_number);
    street.setText(event.address_street);
    cp.setText(event.address_zip_code);
    city.setText(event.city);
    country.setText(event.country);
    latitude.setText(coordinateText(event.gps_lat));
    longitude.setText(coordinateText(event.gps_long));
}

Promise<bool> VelkUITrailCreateAdresse::save()
{
    const TrialPtr event = wizard().currentTrial;
    event->address_number = num.text();
    event->address_street = street.text();
    event->address_zip_code = cp.text();
    event->city = city.text();
    event->country = country.text();
    // The private flow leaves the stored coordinates as they were.
    if (!privateFlow()) {
        event->gps_lat = readCoordinate(latitude.text());
        event->gps_long = readCoordinate(longitude.text());
    }
    return wizard().save(event);
}

} // namespace velk
