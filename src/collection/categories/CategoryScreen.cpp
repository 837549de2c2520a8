#include "collection/categories/CategoryScreen.h"

#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Log.h"

namespace velk {

void CategoryScreen::showFailure(const Failure& error, const QString& operation, std::function<void()> retry)
{
    log::error(QString("%1 %2 error | error message : %3").arg(sceneName(), operation, error.message()));
    reportFailure(error, this, operation, std::move(retry));
    m_failure.setShown(!isConnectionLost(error));
}

} // namespace velk
