#pragma once

#include "backend/banners/BannerRecords.h"
#include "backend/call/Refusal.h"
#include "backend/call/VelkConnectionException.h"
#include "frame/core/SingletonClass.h"

namespace velk {

/// Asks which advert banners apply at a position.
class VelkPubApiClient : public SingletonClass<VelkPubApiClient> {
public:
    Promise<VelkPubResponse> GetPubsData(const QString& accessToken, double gpsLat, double gpsLong);
};

} // namespace velk
