#pragma once

#include <QLocale>
#include <QSize>

namespace velk {

/// What the app knows of the device it runs on. The window keeps the screen's figures up to date.
struct SystemInfo {
    enum class Platform { Android, Ios, Windows, Mac, Other };

    SystemInfo();

    void setScreen(QSize pixels, double dotsPerInch);
    bool isMobile() const { return platform == Platform::Android || platform == Platform::Ios; }

    Platform platform;
    QString model;
    QLocale::Language language;
    QSize screenPixels{1242, 2208};
    double screenDpi = 401;
};

} // namespace velk
