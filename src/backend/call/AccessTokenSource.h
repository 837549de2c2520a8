#pragma once

#include <QString>

namespace velk {

/// Gives the clients that take no token argument the signed-in user's. The token holder provides this
/// service.
class AccessTokenSource {
public:
    virtual ~AccessTokenSource() = default;

    /// Empty when nobody is signed in.
    virtual QString AccessToken() = 0;
};

} // namespace velk
