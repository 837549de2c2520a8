/*
 * Fills parts of a section from the backend: a picture, and the count of a trial's other
 * organisers. Both tie their replies to the screen and hold the picture or label by reference, so
 * that target must live as long as the screen does.
 */
#include "wizard/section/SectionDownloads.h"

#include "backend/call/Refusal.h"
#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Log.h"
#include "platform/device/PictureDecoder.h"

namespace velk {

void showWhenDownloaded(const Screen* screen, const ui::Picture& picture, const Promise<QByteArray>& download)
{
    decodePictureAside(download).then(
        screen, [&picture](const QImage& image) { picture.setImage(image); },
        [screen](const Failure& error) {
            log::info(screen->sceneName() + " | no picture : " + error.message());
        });
}

// A trial without an id sends no request and gets the "none" text at once; otherwise the label is
// blank until the reply. Three organisers show "2", and one shows the "none" text, as does an
// empty reply, where the difference is -1. A retry starts over and blanks the label again.
void showOrganiserCount(const Screen* screen, const ui::Label& label, const QString& trialId)
{
    label.compose([none = trialId.isEmpty()] { return none ? translate("HubNoOrganiser") : ""; });
    if (trialId.isEmpty())
        return;
    accepted(VelkTrialCreateAPIClient::Instance().GetOrganizers(accessToken(), trialId))
        .then(
            screen,
            [&label](const VelkUserTrialResponse& reply) {
                // The signed-in organiser is among them.
                label.compose([others = reply.data.size() - 1] {
                    return others > 0 ? QString::number(others) : translate("HubNoOrganiser");
                });
            },
            [screen, &label, trialId](const Failure& error) {
                reportFailure(error, screen, "GetUsersTrial",
                              [screen, &label, trialId] { showOrganiserCount(screen, label, trialId); });
            });
}

} // namespace velk
