/*
 * Breaks a text into the lines that let its letters be largest, then fills their outlines inside a
 * box centred on the painter's origin. Breaking and scoring work in layout units, 100 to the em,
 * and only the painter's scale turns them into the units of the box. The drawing takes off the
 * same slack that the scoring allowed for, so the two must change together.
 */
#include "platform/world/Text.h"

#include "platform/world/Typefaces.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace velk::world {

namespace {

// Texts are laid out at one large size and scaled as outlines: font sizes are whole pixels, boxes are not.
constexpr int em = 100;
constexpr qreal lineHeight = 1.22 * em;
constexpr int mostLines = 12;
constexpr int mostCharacters = 1000;

QFont fontOf(const Text& text)
{
    QFont font(text.serif ? QString(serifFamily) : QStringLiteral("Inter"));
    font.setPixelSize(em);
    font.setHintingPreference(QFont::PreferNoHinting);
    // The bold cut of the serif lacks most accented letters, so its weight is drawn as an outline.
    font.setWeight(text.bold && !text.serif ? QFont::Bold : QFont::Normal);
    return font;
}

struct Block {
    QStringList lines;
    qreal width = 0;

    qreal height() const { return lines.size() * lineHeight; }
};

// Word wrap never splits a word, so a word wider than `width` makes the block wider than asked.
// bestBlock relies on this to stop.
Block wrap(const QString& value, const QFont& font, qreal width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    QTextLayout layout(value, font);
    layout.setTextOption(option);
    layout.beginLayout();
    Block block;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        block.lines << value.mid(line.textStart(), line.textLength()).trimmed();
        block.width = std::max(block.width, line.naturalTextWidth());
    }
    layout.endLayout();
    return block;
}

// For a block 400 wide with one line (122 high), a 4.1 by 1 box and size 0.8, the limits are
// 0.008, 0.01 and about 0.0082, so the size decides.
qreal scaleToFit(const Block& block, const Text& text)
{
    // The slack is for glyphs that overhang their advance.
    return std::min(
        {text.size / em, text.box.width() / (block.width + 0.1 * em), text.box.height() / block.height()});
}

/// Of the ways to break the lines, the one with the largest letters.
Block bestBlock(const Text& text, const QFont& font)
{
    // QTextLayout breaks at a line separator, not at '\n'.
    const QString value = text.value.left(mostCharacters).trimmed().replace('\n', QChar::LineSeparator);
    Block best = wrap(value, font, 1e6);
    Block tried = best;
    while (tried.lines.size() < mostLines) {
        const Block narrower = wrap(value, font, tried.width * 0.95);
        if (narrower.width >= tried.width)
            break;
        tried = narrower;
        // A try with more lines than the best must beat it by over 10%; otherwise any gain will
        // do. `tried` moves on even when it loses, as a later break may still win.
        const qreal gainNeeded = tried.lines.size() > best.lines.size() ? 1.1 : 1;
        if (scaleToFit(tried, text) > gainNeeded * scaleToFit(best, text))
            best = tried;
    }
    return best;
}

} // namespace

void Text::paint(QPainter& painter) const
{
    if (value.trimmed().isEmpty() || box.isEmpty() || size <= 0)
        return;
    const QFont font = fontOf(*this);
    const QFontMetricsF metrics(font);
    const Block block = bestBlock(*this, font);
    const qreal scale = scaleToFit(block, *this);
    const qreal room = box.width() / scale - 0.1 * em;
    const qreal side = align == Qt::AlignLeft ? 0 : align == Qt::AlignRight ? 1 : 0.5;

    QPainterPath outline;
    // Where contours overlap, the default odd-even rule would leave holes.
    outline.setFillRule(Qt::WindingFill);
    qreal baseline = -block.height() / 2 + 0.97 * em;
    for (const QString& line : block.lines) {
        // With room for 400 and a centred line of 300, x is 50 - 200 = -150.
        outline.addText(side * (room - metrics.horizontalAdvance(line)) - room / 2, baseline, font, line);
        baseline += lineHeight;
    }

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.fillPath(outline, color);
    if (bold && serif)
        painter.strokePath(outline, QPen(color, 0.028 * em, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.restore();
}

} // namespace velk::world
