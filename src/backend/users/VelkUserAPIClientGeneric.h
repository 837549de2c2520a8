#pragma once

#include "backend/call/Refusal.h"
#include "backend/call/VelkBaseApiClient.h"

namespace velk {

/// Tells the back end the signed-in user's language.
class VelkUserAPIClientGeneric : public VelkBaseApiClient<VelkUserAPIClientGeneric> {
public:
    Promise<VelkServerResponseGeneric<QString>> UpdateUserLocale(const QString& newLocale);
};

} // namespace velk
