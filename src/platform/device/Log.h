#pragma once

#include <QStringList>

/// The app's log, under the Qt logging category "velkcup". Information lines are off unless the environment
/// variable VELK_VERBOSE is set or Qt's logging rules enable them.
namespace velk::log {

void info(const QString& line);
void warning(const QString& line);
void error(const QString& line);

/// Once this service exists, it takes the lines of every level in place of the platform's log.
struct Capture {
    QStringList lines;

    bool contains(const QString& text) const;
};

} // namespace velk::log
