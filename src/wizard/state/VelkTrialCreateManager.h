#pragma once

#include "frame/core/SingletonClass.h"

#include <QImage>

namespace velk {

/// Which of the organiser's flows is under way.
class VelkTrialCreateManager : public SingletonClass<VelkTrialCreateManager> {
public:
    bool FromCreatePrivateTrial = false;
    bool FromCreatePublicTrial = false;
    bool FromDisplayOwnEvents = false;
    bool DisplayOwnTrials = false;
    QImage currentFondTexture;
};

} // namespace velk
