#pragma once

#include "platform/scene/Screen.h"

namespace velk {

/// The diploma of the event that the viewer shows: an official one when its result is certified.
class VelkUIDocuments : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void OnClickBackPanel() { unloadScene(); }

protected:
    void start() override;

private:
    ui::Label Title{this, "Title"};
    ui::Label DeliveredBy{this, "DeliveredBy"};
    ui::Label EventName{this, "EventName"};
    ui::Label TrialName{this, "TrialName"};
    ui::Label UserName{this, "UserName"};
    ui::Label Results{this, "Results"};
    ui::Label Date{this, "Date"};
    ui::Label Localization{this, "Localization"};
    ui::Object OfficialLogo{this, "OfficialLogo"};
    ui::Object contourX{this, "contourX"};
    ui::Object contour6{this, "contour6"};
};

} // namespace velk
