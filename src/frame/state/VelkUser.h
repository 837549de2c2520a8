#pragma once

#include "frame/core/SingletonClass.h"

namespace velk {

/// What the app knows about the signed-in user.
class VelkUser : public SingletonClass<VelkUser> {
public:
    void GetUserInfoSequence(const QString& sceneToOpen);
    void resetUser();

    bool ErrorOccured = false;
    bool LoggedIn = false;
};

} // namespace velk
