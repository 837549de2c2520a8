/*
 * Logs a failed category operation, passes it on with its retry, and shows the refusal popup.
 */
#include "collection/categories/CategoryScreen.h"

#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Log.h"

namespace velk {

void CategoryScreen::showFailure(const Failure& error, const QString& operation, std::function<void()> retry)
{
    // Keeps the part after the last "::", so "velk::VelkUICategories" is logged as
    // "VelkUICategories".
    const QString className = QString(metaObject()->className()).section("::", -1);
    log::error(QString("%1 %2 error | error message : %3").arg(className, operation, error.message()));
    reportFailure(error, this, operation, std::move(retry));
    showRefusal(m_failure, error);
}

} // namespace velk
