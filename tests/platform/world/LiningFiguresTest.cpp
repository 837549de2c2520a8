/*
 * Makes a copy of the serif font with withLiningFigures and measures its glyphs against the
 * original, to show that digits grow to the height of capitals while letters keep their glyphs.
 */
#include "platform/world/LiningFigures.h"
#include "support/Support.h"

#include <QFile>
#include <QRawFont>

namespace velk {
namespace {

/// How far above the baseline each character of `text` reaches.
QList<qreal> heights(const QByteArray& font, const QString& text)
{
    const QRawFont raw(font, 100);
    QList<qreal> tops;
    // Glyph rectangles have y pointing down from the baseline, so the top of a tall glyph is
    // negative and is negated to give a height.
    for (const quint32 glyph : raw.glyphIndexesForString(text))
        tops << -raw.boundingRect(glyph).top();
    return tops;
}

TEST(LiningFigures, TheSerifsDigitsStandAsTallAsItsCapitalsAndTheRestIsKept)
{
    QFile file(VELK_SERIF_FILE);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray serif = file.readAll();
    const QByteArray lining = withLiningFigures(serif, "Lining Serif");
    EXPECT_EQ(QRawFont(lining, 100).familyName(), "Lining Serif");
    const qreal capital = heights(serif, "H")[0];

    EXPECT_LT(heights(serif, "1")[0], 0.8 * capital) << "the file's own figures are old-style";
    const QList<qreal> digits = heights(lining, "0123456789");
    ASSERT_EQ(digits.size(), 10);
    for (int digit = 0; digit < 10; ++digit)
        EXPECT_NEAR(digits[digit], capital, 0.1 * capital) << digit;

    const QString letters = "Hère, ıj ŒÉ";
    // Equal indexes mean that the copy still maps these letters, accents and ligatures included,
    // to the same glyphs as before.
    EXPECT_EQ(QRawFont(lining, 100).glyphIndexesForString(letters),
              QRawFont(serif, 100).glyphIndexesForString(letters));
    // Data that can't be read as a whole font comes back unchanged: nothing at all, a bare
    // signature, and a real font cut off after 300 bytes.
    for (const QByteArray& unreadable : {QByteArray(), QByteArray("OTTO"), serif.left(300)})
        EXPECT_EQ(withLiningFigures(unreadable, "Lining Serif"), unreadable);
}

} // namespace
} // namespace velk
