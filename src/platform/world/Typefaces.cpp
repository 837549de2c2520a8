#include "platform/world/Typefaces.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>

#include <mutex>

namespace velk {
namespace {

constexpr QLatin1StringView folder(":/fonts/");
constexpr QLatin1StringView serifFile("EBGaramond12-Regular.otf");

void addEmbedded(const QString& path)
{
    // Filled after ours, the database would give each family to the system's copy of it, whose compressed
    // formats are decoded at every first use.
    QFontDatabase::families();
    QFontDatabase::addApplicationFont(path);
}

} // namespace

void installFonts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (QDirIterator files(folder); files.hasNext();) {
            files.next();
            if (files.fileName() != serifFile)
                addEmbedded(files.filePath());
        }
    });
    QGuiApplication::setFont(QFont("Inter"));
}

void installSerif()
{
    static std::once_flag once;
    std::call_once(once, [] { addEmbedded(folder + serifFile); });
}

} // namespace velk
