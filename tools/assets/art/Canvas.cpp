/*
 * Provides the fonts, gradients and painter with which the pictures are drawn. A Canvas is a
 * painter on an image of its own, ready to use once constructed. loadFonts() must run before text
 * or icons are drawn, because fontOf() asks for the families by name.
 */
#include "art/Canvas.h"

#include <QFontDatabase>
#include <QPainterPath>

namespace velk::assets {
namespace {

QFont fontOf(const QString& family, QFont::Weight weight, int pixels)
{
    QFont font(family, -1, weight);
    font.setPixelSize(pixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QFont fontOf(Face face, int pixels)
{
    if (face == Face::Serif)
        return fontOf("EB Garamond 12", QFont::Normal, pixels);
    return fontOf("Inter",
                  face == Face::Heavy  ? QFont::ExtraBold
                  : face == Face::Bold ? QFont::Bold
                                       : QFont::Normal,
                  pixels);
}

} // namespace

void loadFonts()
{
    for (const char* file :
         {"opentype/inter/Inter-Regular.otf", "opentype/inter/Inter-Bold.otf",
          "opentype/inter/Inter-ExtraBold.otf", "opentype/ebgaramond/EBGaramond12-Regular.otf",
          "truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"}) {
        if (QFontDatabase::addApplicationFont(QString("/usr/share/fonts/") + file) < 0)
            qFatal("The font %s is not installed", file);
    }
}

QColor faded(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

QLinearGradient gradient(QPointF from, QPointF to, const QList<QColor>& colors)
{
    // Spreads the colours evenly: three of them sit at 0, 0.5 and 1. It takes at least two, as the
    // spacing divides by their number less one.
    QLinearGradient result(from, to);
    for (int i = 0; i < colors.size(); ++i)
        result.setColorAt(double(i) / (colors.size() - 1), colors[i]);
    return result;
}

QRadialGradient glow(QPointF centre, float radius, const QColor& color)
{
    QRadialGradient result(centre, radius);
    // The alpha falls as (1 - r²)³, sampled at 17 stops. Halfway out it is 0.75³, about 0.42 of
    // the full value, and it reaches zero at the radius, so the glow has no visible rim.
    for (int step = 0; step <= 16; ++step) {
        const float rest = 1 - step * step / 256.f;
        result.setColorAt(step / 16.0, faded(color, color.alphaF() * rest * rest * rest));
    }
    return result;
}

// Sixteen bits a channel keep stacked, dark gradients free of bands.
Canvas::Canvas(QSize size) : m_image(size, QImage::Format_RGBA64_Premultiplied)
{
    // A new QImage holds undefined pixels, so it is cleared before painting starts.
    m_image.fill(Qt::transparent);
    begin(&m_image);
    setRenderHints(Antialiasing | SmoothPixmapTransform);
    setPen(Qt::NoPen);
}

void Canvas::disc(QPointF centre, float radius, const QBrush& brush)
{
    setBrush(brush);
    drawEllipse(centre, radius, radius);
}

// The radius runs along the middle of the band: radius 10 and width 4 cover 8 to 12.
void Canvas::ring(QPointF centre, float radius, float width, const QBrush& brush)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    strokePath(path, QPen(brush, width));
}

void Canvas::icon(Icon icon, QPointF centre, float size, const QBrush& brush)
{
    QPainterPath path;
    path.addText(0, 0, fontOf("Material Icons", QFont::Normal, qRound(size)), QChar(char16_t(icon)));
    // Centres the glyph by its drawn outline, not by the font's metrics.
    fillPath(path.translated(centre - path.boundingRect().center()), brush);
}

void Canvas::write(const QString& text, const QRectF& box, float size, const QColor& color, Face face,
                   Qt::Alignment alignment)
{
    const int flags = alignment.toInt() | Qt::AlignVCenter | Qt::TextWordWrap;
    save();
    setPen(color);
    // Shrinks the font by 5 percent a round until the wrapped text fits, from 40 to 38 to 36.1 and
    // so on. The font is set first because boundingRect() measures with it. At a size of 4 or less
    // the loop gives up, and the text is drawn with the last font tried, even if it overflows.
    for (; size > 4; size *= 0.95f) {
        setFont(fontOf(face, qRound(size)));
        const QRectF needed = boundingRect(box, flags, text);
        if (needed.width() <= box.width() && needed.height() <= box.height())
            break;
    }
    drawText(box, flags, text);
    restore();
}

} // namespace velk::assets
