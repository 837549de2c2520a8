#pragma once

#include "drive/Driver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

namespace velk::bench {

struct Line {
    /// From the start of the process.
    double milliseconds = 0;
    QByteArray text;
};

/// Runs one of the bench's helper programs to its end, on this program's display.
inline Line firstLineOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationDirPath() + "/" + program, arguments);
    if (!process.waitForReadyRead(60'000))
        throw drive::DriveError(program + " printed nothing");
    const Line line{double(timer.nsecsElapsed()) / 1e6, process.readLine().trimmed()};
    process.waitForFinished(60'000);
    return line;
}

/// The value of a `name value unit` line.
inline double valueOf(const Line& line)
{
    return line.text.split(' ').value(1).toDouble();
}

} // namespace velk::bench
