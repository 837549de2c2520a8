#pragma once

#include "platform/scene/Screen.h"

namespace velk {

/// Shows a downloaded picture. After a failure, which is only logged, the placeholder stays.
void showWhenDownloaded(const Screen* screen, const ui::Picture& picture,
                        const Promise<QByteArray>& download);

/// Fills `label` with the number of a trial's organisers besides the user, or "Aucun".
void showOrganiserCount(const Screen* screen, const ui::Label& label, const QString& trialId);

} // namespace velk
