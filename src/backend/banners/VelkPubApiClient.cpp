/*
 * Posts a position and promises the banners that apply there.
 */
#include "backend/banners/VelkPubApiClient.h"

#include "backend/call/ApiCall.h"

namespace velk {

using enum HttpMethod;

Promise<VelkPubResponse> VelkPubApiClient::GetPubsData(const QString& accessToken, double gpsLat,
                                                       double gpsLong)
{
    // Neither position nor reply is logged; a bad status or a missing answer still is.
    return ApiCall(POST, "/users/me/pubs")
        .token(accessToken)
        .body(VelkPubBody{.gps_long = gpsLong, .gps_lat = gpsLat})
        .log(LogLines::usual("_GetPubsData").sending({}).ok({}))
        .send();
}

} // namespace velk
