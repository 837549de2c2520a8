#pragma once

#include "backend/signin/SignInRecords.h"
#include "platform/async/Promise.h"

namespace velk {

/// Stores the tokens and loads the user's collection, then opens `sceneToOpen`. Nothing happens without
/// tokens.
void signInWith(const VelkConnectionData& tokens, const QString& sceneToOpen);

/// Does `signInWith` when `request` is accepted, even if its screen has closed by then. The promise that it
/// returns fails for a refusal too.
Promise<VelkConnectionResponse> signInAfter(const Promise<VelkConnectionResponse>& request,
                                            const QString& sceneToOpen);

} // namespace velk
