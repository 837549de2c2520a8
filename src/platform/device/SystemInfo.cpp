/*
 * Describes the device: the platform is fixed at compile time, while the model and language are
 * asked of the running system on construction. The screen's size and density come from the caller
 * of setScreen.
 */
#include "platform/device/SystemInfo.h"

#include <QSysInfo>

namespace velk {
namespace {

constexpr auto builtFor =
#if defined(Q_OS_ANDROID)
    SystemInfo::Platform::Android;
#elif defined(Q_OS_IOS)
    SystemInfo::Platform::Ios;
#elif defined(Q_OS_WIN)
    SystemInfo::Platform::Windows;
#elif defined(Q_OS_MACOS)
    SystemInfo::Platform::Mac;
#else
    SystemInfo::Platform::Other;
#endif

} // namespace

SystemInfo::SystemInfo()
    : platform(builtFor), model(QSysInfo::prettyProductName()), language(QLocale::system().language())
{
}

void SystemInfo::setScreen(QSize pixels, double dotsPerInch)
{
    screenPixels = pixels;
    screenDpi = dotsPerInch;
}

} // namespace velk
