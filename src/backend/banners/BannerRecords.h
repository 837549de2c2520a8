#pragma once

#include "backend/call/VelkServerResponse.h"

namespace velk {

struct VelkPubBody {
    double gps_long = 0;
    double gps_lat = 0;

    VELK_RECORD(gps_long, gps_lat)
};

/// An advert banner.
struct VelkPubData {
    QString id;
    int weight = 0; ///< How many places it has in the rotation.
    QString file_name;
    QString url;
    int version = 0;
    QString http_pub_link; ///< A web address, "OrganizerSpace", or empty.

    VELK_RECORD(id, weight, file_name, url, version, http_pub_link)
};

using VelkPubResponse = VelkServerResponseGeneric<QList<VelkPubData>>;

} // namespace velk
