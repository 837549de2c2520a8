/*
 * Reads dates written in several forms, checks and strips text, judges the screen's shape, and
 * resizes or crops pictures. The date functions share readWritten, which takes the text apart;
 * readDate then makes a moment of it, in local time where the text names a zone. Text that is no
 * date gives an empty string or "00:00", not an error.
 */
#include "frame/core/VelkUIHelp.h"

#include "frame/core/I18n.h"

#include "platform/device/Clock.h"
#include "platform/device/Log.h"
#include "platform/device/SystemInfo.h"
#include "platform/service/Service.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace velk::VelkUIHelp {
namespace {

struct Written {
    QDate day;
    QTime time;
    QString zone; ///< Empty when the text carries no zone mark.
};

// Seconds and fractions are matched but dropped, and a zone mark needs a time before it. "5/1/2027
// 14:30:59" gives 5 January 2027 at 14:30 with an empty zone.
std::optional<Written> readWritten(const QString& text)
{
    static const QRegularExpression shape(
        R"(^(\d{4}-\d\d?-\d\d?|\d\d?[/.-]\d\d?[/.-]\d{4})(?:[ T](\d\d?:\d\d)(?::\d\d(?:[.,]\d+)?)? ?(Z|[+-]\d\d:?\d\d)?)?$)");
    static const QRegularExpression separator("[/.]");
    const auto parts = shape.match(text.trimmed());
    const QString written = parts.captured(1).replace(separator, "-");
    // A hyphen at index 4 means year first: "2027-1-5" has it there, "5-1-2027" at 1. Text that
    // did not match is empty here and gives an invalid day.
    const QDate day = QDate::fromString(written, written.indexOf('-') == 4 ? "yyyy-M-d" : "d-M-yyyy");
    const QTime time = parts.hasCaptured(2) ? QTime::fromString(parts.captured(2), "H:mm") : QTime(0, 0);
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    return Written{day, time, parts.captured(3)};
}

/// A date without a zone mark is held as UTC, where every written time exists.
QDateTime readDate(const QString& text)
{
    const auto written = readWritten(text);
    if (!written)
        return {};
    if (written->zone.isEmpty())
        return {written->day, written->time, Qt::UTC};
    // Built again from the parsed parts because ISO needs two-digit fields: "5/1/2027 9:05Z"
    // becomes "2027-01-05T09:05:00Z".
    const QString iso =
        written->day.toString(Qt::ISODate) + 'T' + written->time.toString(Qt::ISODate) + written->zone;
    return QDateTime::fromString(iso, Qt::ISODate).toTimeZone(service<Clock>().timeZone());
}

QString without(const QString& text, const QRegularExpression& unwanted)
{
    return text.isNull() ? "" : QString(text).remove(unwanted);
}

} // namespace

bool IsIphoneX()
{
    const QSize screen = service<SystemInfo>().screenPixels;
    return screen.height() >= 2 * screen.width();
}

bool IsTablet()
{
    const auto& system = service<SystemInfo>();
    const double diagonal = std::hypot(system.screenPixels.width(), system.screenPixels.height());
    // The diagonal in inches: 1536 by 2048 pixels make 2560, which at 264 dpi is about 9.7. The
    // dpi test comes first to avoid a division by zero.
    return system.isMobile() && system.screenDpi > 0 && diagonal / system.screenDpi > 6.5;
}

bool IsValidEmail(const QString& address)
{
    // Qt's own \w leaves out non-spacing marks and most connector punctuation.
    static const QRegularExpression pattern(
        QString(R"(\A[%1.\-]+@[%1\-]+(\.[%1]{2,4})+\z)").arg(R"(\p{L}\p{Mn}\p{Nd}\p{Pc})"));
    // Each dotted part after the first of the domain has 2 to 4 characters, so .co.uk passes and
    // .museum does not.
    return pattern.match(address).hasMatch();
}

bool IsValidLenght(const QString& text, int length)
{
    return text.size() >= length;
}

bool IsDigitsOnly(const QString& text)
{
    // Empty text passes, and digits of other scripts fail, which QChar::isDigit would accept.
    return std::ranges::all_of(text, [](QChar character) { return character >= '0' && character <= '9'; });
}

// Decomposed, "é" is "e" and a mark that can be removed alone; composing again rejoins what is
// left, such as Korean syllables.
QString RemoveDiacritics(const QString& text)
{
    static const QRegularExpression marks(R"(\p{Mn})");
    return without(text.normalized(QString::NormalizationForm_D), marks)
        .normalized(QString::NormalizationForm_C);
}

QString RemoveEscapedChars(const QString& text)
{
    static const QRegularExpression escaped("[\t\n\r\"]");
    return without(text, escaped);
}

QString GetDate(const QString& date)
{
    const QDateTime read = readDate(date);
    return read.isValid() ? read.toString("dd/MM/yyyy") : "";
}

QString GetShownDate(const QString& date)
{
    const QDateTime read = readDate(date);
    if (!read.isValid() || I18n::GetLocale() == "fr-FR")
        return GetDate(date);
    return spelledDay(read.date());
}

QString GetBirthDate(const QString& date)
{
    const auto written = readWritten(date);
    return written ? written->day.toString("dd/MM/yyyy") : "";
}

QString GetTime(const QString& date)
{
    const QDateTime read = readDate(date);
    return read.isValid() ? read.toString("HH:mm") : "00:00";
}

QImage duplicateTexture(const QImage& source)
{
    return source.copy();
}

QImage ScaleTexture(const QImage& source, int targetWidth, int targetHeight)
{
    if (source.size() == QSize(targetWidth, targetHeight))
        return source;
    log::info(QString("ScaleTexture - source x y =%1 %2").arg(source.width()).arg(source.height()));
    return source.scaled(targetWidth, targetHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(source.format());
}

QImage ArondiImagePng(QImage sourceTex)
{
    // The QRgb cast below needs 32 bits a pixel, and clearing needs an alpha channel.
    sourceTex.convertTo(QImage::Format_ARGB32);
    const QPoint centre(sourceTex.width() / 2, sourceTex.height() / 2);
    // For 100 by 100 the centre is 50 and the radius 52: the corner, at a squared distance of
    // 5000, lies beyond 2704 and is cleared, while the middle of the left edge, at 2500, stays.
    const qint64 radius = centre.x() + 2;
    for (int y = 0; y < sourceTex.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(sourceTex.scanLine(y));
        const qint64 dy = y - centre.y();
        for (int x = 0; x < sourceTex.width(); ++x) {
            const qint64 dx = x - centre.x();
            if (dx * dx + dy * dy > radius * radius)
                row[x] = 0;
        }
    }
    return sourceTex;
}

} // namespace velk::VelkUIHelp
