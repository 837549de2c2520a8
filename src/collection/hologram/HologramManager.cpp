/*
 * Keeps the device awake, stills the viewer's trophy if there is a viewer, and fades a square out
 * on a tap.
 */
#include "collection/hologram/HologramManager.h"

#include "platform/device/ScreenSleep.h"
#include "platform/service/Service.h"
#include "trophy/viewer/VelkUITrophy.h"

namespace velk {

HologramManager::HologramManager(QObject* parent) : QObject(parent)
{
    service<ScreenSleep>().keepAwake();
    m_fade.setStartValue(1.0);
    m_fade.setEndValue(0.0);
    m_fade.setDuration(8333);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, &HologramManager::changed);
}

void HologramManager::start()
{
    if (VelkUITrophy* viewer = VelkUITrophy::find()) {
        viewer->modeUI = ViewMode::Presentation;
        viewer->CamWantedPosition = {0, 0.03f, 0};
        viewer->tourne = false;
    }
}

void HologramManager::TapToHide()
{
    // `exchange` returns the old value, so a tap during or after the fade does not start it again
    // from 1.
    if (std::exchange(HideSquare, true))
        return;
    m_fade.start();
    Q_EMIT changed();
}

} // namespace velk
