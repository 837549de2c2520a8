/*
 * Exercises the small helpers for text, dates, phone numbers, screens and images, mostly through
 * tables of input and expected result. Several of them read shared services, such as the clock's
 * time zone, the locale, the screen or the random source, so a test sets that state before it
 * calls the helper. Edge cases such as empty, impossible or oddly encoded input are part of the
 * tables.
 */
#include "frame/core/I18n.h"
#include "frame/core/MyExtensions.h"
#include "frame/core/VelkExtensions.h"
#include "frame/core/VelkUIHelp.h"
#include "platform/device/Clock.h"
#include "platform/device/SystemInfo.h"
#include "support/Support.h"

namespace velk {
namespace {

using namespace VelkUIHelp;
using namespace VelkExtensions;

TEST(Helpers, EmailPattern)
{
    // Accented letters are accepted, also when written as a letter followed by a combining accent.
    for (const char* address : {"a.b-c_d@mail.fr", "a@b.co.uk", "zoé@été.info", "zoe\u0301@b.fr"})
        EXPECT_TRUE(IsValidEmail(address)) << address;
    // The last part may have two to four letters in these cases: one and five are refused. The
    // final entry guards against a pattern whose end anchor also matches just before a closing
    // line break.
    for (const char* address :
         {"", "a@b.f", "a@b.paris", "a@b.example.fr", "a b@c.fr", "a.fr", "a+b@c.fr", "a@b.fr\n"})
        EXPECT_FALSE(IsValidEmail(address)) << address;
}

TEST(Helpers, DatesAreReadAsWrittenUnlessTheyCarryAZone)
{
    // Paris skips from 02:00 to 03:00 on 31 March 2024, so the first case is a local time that
    // never existed; it must still be shown as written. The case marked Z is converted, from 23:30
    // to 01:30 the next day.
    service<Clock>().setTimeZone(QTimeZone("Europe/Paris"));
    const std::pair<QString, QString> cases[] = {
        {"2024-03-31 02:30:00.000", "31/03/2024 02:30"},
        {"5/6/2024 7:08", "05/06/2024 07:08"},
        {"05/06/2024", "05/06/2024 00:00"},
        {"2024-06-05T23:30:00Z", "06/06/2024 01:30"},
        {"0001-01-01T00:00:00", "01/01/0001 00:00"},
        {"", " 00:00"},
        {"31/02/2024 10:00", " 00:00"},
    };
    // An empty or impossible date gives an empty day but a time of 00:00, hence the expected text
    // that starts with a space.
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(GetDate(text) + ' ' + GetTime(text), shown);
}

TEST(Helpers, ShownDatesNameTheMonthToAllButFrenchReaders)
{
    const std::tuple<QString, QString, QString> cases[] = {
        {"fr-FR", "2027-01-05 10:00:00.000", "05/01/2027"},
        {"en-US", "2027-01-05 10:00:00.000", "05 January 2027"},
        {"en-US", "05/01/2027", "05 January 2027"},
        {"en-US", "", ""},
    };
    for (const auto& [locale, text, shown] : cases) {
        I18n::SetLocale(locale);
        EXPECT_EQ(GetShownDate(text), shown) << locale.toStdString() << ' ' << text.toStdString();
    }
}

TEST(Helpers, BirthDatesAreTheDayWrittenInEveryZone)
{
    // Midnight UTC on 14 July is 20:00 on the 13th in New York, so converting the zone would show
    // the wrong birthday.
    service<Clock>().setTimeZone(QTimeZone("America/New_York"));
    const std::pair<QString, QString> cases[] = {
        {"1990-07-14T00:00:00Z", "14/07/1990"},
        {"1990-07-14 00:00:00.000+02:00", "14/07/1990"},
        {"1990-07-14 00:00:00.000", "14/07/1990"},
        {"14/07/1990", "14/07/1990"},
        {"", ""},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(GetBirthDate(text), shown) << text.toStdString();
}

TEST(Helpers, TextCleanUp)
{
    // The Korean syllable must come back whole: Unicode decomposition splits it too, although it
    // has no accent to remove.
    EXPECT_EQ(RemoveDiacritics("Élève ça 한"), "Eleve ca 한");
    EXPECT_EQ(RemoveEscapedChars("a\t\"b\"\r\n c"), "ab c");
    // Empty text counts as digits only, so a caller that needs a number must check for emptiness
    // itself.
    EXPECT_TRUE(IsDigitsOnly("") && IsDigitsOnly("09"));
    // An Arabic-Indic three is a digit to Unicode but not to this helper.
    EXPECT_FALSE(IsDigitsOnly("٣"));
}

TEST(Helpers, StoredPhoneNumbers)
{
    // Spaces inside the number are removed, so the only one left separates the prefix, which is
    // what reading the prefix back relies on.
    EXPECT_EQ(AsPhoneNumberWithPrefix("06 12 34", "+33"), "+33 061234");
    EXPECT_EQ(GetPrefix("+33 061234"), "+33");
    // Two spaces or none give a null prefix, while a single leading space gives one that is not
    // null.
    EXPECT_TRUE(GetPrefix("+33 06 12").isNull() && GetPrefix("0612").isNull());
    EXPECT_FALSE(GetPrefix(" 0612").isNull());
}

TEST(Helpers, OnlyALargeMobileScreenIsATablet)
{
    auto& system = service<SystemInfo>();
    system.setScreen({1536, 2048}, 264);
    // The screen is 2560 pixels across its diagonal, about 9.7 inches at 264 dpi, yet size alone
    // is not enough until the platform is a mobile one.
    EXPECT_FALSE(IsTablet() || IsIphoneX());
    system.platform = SystemInfo::Platform::Android;
    EXPECT_TRUE(IsTablet());
    // About 5.5 inches across and twice as tall as wide: too small for a tablet, and long enough
    // for the other test.
    system.setScreen({1080, 2160}, 440);
    EXPECT_TRUE(IsIphoneX() && !IsTablet());
}

TEST(Helpers, RoundCropKeepsTheDiscGrownByTwoPixels)
{
    QImage square(100, 100, QImage::Format_RGB32);
    square.fill(Qt::red);
    const QImage disc = ArondiImagePng(square);
    EXPECT_EQ(disc.pixelColor(2, 30), Qt::red); // 52 from the centre
    // One row further up lies about 52.4 from the centre, past the radius of 50 + 2, so the pixel
    // is fully transparent even though the source format has no alpha.
    EXPECT_EQ(disc.pixel(2, 29), 0u);
    // An equal cache key means that an image already of the wanted size is handed back without new
    // pixels.
    EXPECT_EQ(ScaleTexture(square, 100, 100).cacheKey(), square.cacheKey());
    EXPECT_EQ(ScaleTexture(square, 10, 30).size(), QSize(10, 30));
}

TEST(Helpers, ShuffleReachesEveryOrder)
{
    // The fixed seed makes the run repeatable. With 100 fair shuffles the chance of missing one of
    // the six orders is below one in a million.
    service<Random>().seed(1);
    QSet<QString> orders;
    for (int turn = 0; turn < 100; ++turn) {
        // Starts again from the same order each turn, so a single shuffle must be able to reach
        // all six.
        QString letters = "abc";
        MyExtensions::Shuffle(letters);
        orders << letters;
    }
    EXPECT_EQ(orders, (QSet<QString>{"abc", "acb", "bac", "bca", "cab", "cba"}));
}

} // namespace
} // namespace velk
