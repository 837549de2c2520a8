#include "platform/world/Typefaces.h"

#include "platform/world/LiningFigures.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

#include <mutex>

namespace velk {
namespace {

constexpr QLatin1StringView folder(":/fonts/");
constexpr QLatin1StringView serifFile("EBGaramond12-Regular.otf");

void addEmbedded(const QByteArray& font)
{
    // Filled after ours, the database would give each family to the system's copy of it, whose compressed
    // formats are decoded at every first use.
    QFontDatabase::families();
    QFontDatabase::addApplicationFontFromData(font);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void installFonts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (QDirIterator files(folder); files.hasNext();) {
            files.next();
            const QByteArray font = contents(files.filePath());
            addEmbedded(files.fileName() == serifFile ? withLiningFigures(font, serifFamily) : font);
        }
    });
    QGuiApplication::setFont(QFont("Inter"));
}

} // namespace velk
