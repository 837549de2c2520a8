#include "platform/device/Log.h"

#include "platform/device/Redactor.h"
#include "platform/service/Service.h"

#include <QLoggingCategory>

namespace velk::log {
namespace {

Q_LOGGING_CATEGORY(category, "velkcup", qEnvironmentVariableIsSet("VELK_VERBOSE") ? QtInfoMsg : QtWarningMsg)

bool captured(const QString& line)
{
    auto* capture = existingService<Capture>();
    if (capture)
        capture->lines << redacted(line);
    return capture;
}

} // namespace

// Every line is redacted here, since the message of a failure may be a server's reply as it came.
void info(const QString& line)
{
    if (!captured(line))
        qCInfo(category).noquote() << redacted(line);
}

void warning(const QString& line)
{
    if (!captured(line))
        qCWarning(category).noquote() << redacted(line);
}

void error(const QString& line)
{
    if (!captured(line))
        qCCritical(category).noquote() << redacted(line);
}

bool Capture::contains(const QString& text) const
{
    return !lines.filter(text).isEmpty();
}

} // namespace velk::log
