#include "platform/device/Log.h"

#include "platform/service/Service.h"

#include <QLoggingCategory>

namespace velk::log {
namespace {

Q_LOGGING_CATEGORY(category, "velkcup", qEnvironmentVariableIsSet("VELK_VERBOSE") ? QtInfoMsg : QtWarningMsg)

bool captured(const QString& line)
{
    auto* capture = existingService<Capture>();
    if (capture)
        capture->lines << line;
    return capture;
}

} // namespace

void info(const QString& line)
{
    if (!captured(line))
        qCInfo(category).noquote() << line;
}

void warning(const QString& line)
{
    if (!captured(line))
        qCWarning(category).noquote() << line;
}

void error(const QString& line)
{
    if (!captured(line))
        qCCritical(category).noquote() << line;
}

bool Capture::contains(const QString& text) const
{
    return !lines.filter(text).isEmpty();
}

} // namespace velk::log
