/*
 * Draws a model to an image by filling its triangles one by one. render() adds a textured sheet
 * for each engraving that has a text in the shot, and projection() fits the turned model into the
 * picture. Film then works in two passes at twice the size: expose() keeps the nearest surface of
 * each sample, and develop() lights what was kept, so all parts must be exposed before it runs.
 * Colours are squared before lighting and brought back by a square root at the end. Scaling the
 * result down smooths the edges.
 */
#include "model/Renderer.h"

#include "art/Canvas.h"
#include "model/Shapes.h"

#include <algorithm>
#include <cmath>

namespace velk::assets {
namespace {

constexpr int supersampling = 2;
// The depth of an empty sample, far behind whatever a model can hold.
constexpr float nothing = -1e9f;

float smoothStep(float from, float to, float value)
{
    const float t = std::clamp((value - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

QVector3D unit(QVector3D vector)
{
    return vector / std::sqrt(QVector3D::dotProduct(vector, vector));
}

/// The light that comes from a direction: soft boxes above a dark floor.
float studio(QVector3D direction, float blur)
{
    // Edges are cosines, and `direction` must have length 1. The cap at 1 lets a lamp reach full
    // strength: with edge 0.9 and blur 0.15 the ramp ends at 1 and not at 1.05, which no cosine
    // attains.
    const auto lamp = [&](QVector3D towards, float edge) {
        return smoothStep(edge - blur, std::min(1.f, edge + blur), QVector3D::dotProduct(direction, towards));
    };
    return 0.1f + 0.34f * smoothStep(-0.5f, 0.6f, direction.y()) + 0.55f * lamp({0, 0.1f, 0.995f}, 0.8f) +
           1.9f * lamp({-0.52f, 0.5f, 0.69f}, 0.87f) + 1.1f * lamp({0.86f, 0.05f, 0.5f}, 0.9f) +
           1.2f * lamp({0.2f, 0.96f, -0.2f}, 0.82f) + 0.8f * lamp({-0.9f, -0.3f, -0.3f}, 0.88f) +
           0.55f * lamp({0.2f, -0.8f, 0.56f}, 0.9f);
}

QVector3D shade(const Material& material, QVector3D color, QVector3D normal, QVector3D toEye)
{
    const float facing = std::max(0.f, QVector3D::dotProduct(normal, toEye));
    // The view direction mirrored about the normal; both must be unit vectors. Roughness widens
    // the ramps of the lamps, which blurs the reflection.
    const float reflected = studio(2 * facing * normal - toEye, 0.3f * material.roughness);
    const float grazing = (1 - facing) * (1 - facing) * (1 - facing) * (1 - facing);
    const float diffuse = 0.3f + 0.8f * std::max(0.f, QVector3D::dotProduct(normal, {-0.42f, 0.5f, 0.76f}));
    const float gloss = (0.025f + 0.4f * grazing) * (1 - material.roughness) * reflected;
    // Metal in the shade is lit by its own reflections, which deepen its colour.
    const QVector3D metal =
        color * (color + (QVector3D(1, 1, 1) - color) * std::min(1.f, 0.1f + 0.8f * reflected));
    // Metal has no diffuse part, and its reflection takes on its colour. The gloss stays white and
    // fades out at roughness 1, so lettering gets diffuse light only.
    return metal * reflected * material.metallic + color * diffuse * (1 - material.metallic) +
           QVector3D(gloss, gloss, gloss);
}

QRgb developed(QVector3D light)
{
    // Dimming all channels alike keeps bright gold from turning lemon.
    light /= 1 + 0.6f * std::max(0.f, light.x() - 0.85f);
    // The two branches meet at 0.7 with the same slope, and the upper one approaches 1 without
    // reaching it, so no channel passes 255. The factor after the root lifts the middle tones and
    // is 1 at the top. Light must not be negative.
    const auto channel = [](float value) {
        const float rolledOff = value < 0.7f ? value : 1 - 0.09f / (value - 0.4f);
        const float root = std::sqrt(rolledOff);
        return int(255 * root * (1.13f - 0.13f * root));
    };
    return qRgb(channel(light.x()), channel(light.y()), channel(light.z()));
}

QMatrix4x4 orientation(const Shot& shot)
{
    // Yaw acts on the points first, then pitch, so the tilt is about the viewer's horizontal axis
    // whatever the yaw.
    QMatrix4x4 matrix;
    matrix.rotate(shot.pitch, xAxis);
    matrix.rotate(shot.yaw, yAxis);
    return matrix;
}

Part letteringOf(const Engraving& engraving, const QString& text)
{
    // Makes the canvas 800 pixels wide for a box of any size: a box of 2 by 0.5 gives 400 pixels
    // per unit and 800 by 200 pixels. The letters are scaled by the same factor.
    const float pixelsPerUnit = 800 / engraving.box.width();
    Canvas canvas((engraving.box * pixelsPerUnit).toSize());
    canvas.write(text, canvas.area(), engraving.size * pixelsPerUnit, engraving.color,
                 engraving.bold ? Face::Bold : Face::Regular);
    const Mesh sheet = surface(1, 1, [&](int row, int column) {
        return QVector3D((column - 0.5f) * engraving.box.width(), (0.5f - row) * engraving.box.height(), 0);
    });
    // Turned about its own middle before it is moved, so a text on the back still lands on its
    // centre. The material keeps its default white, which leaves the colours of the texture as
    // they are.
    return {sheet.rotated(engraving.onBack ? 180 : 0, yAxis).moved(engraving.centre),
            {.roughness = 1, .texture = canvas.picture()}};
}

/// Keeps the nearest surface of each pixel, so that each is lit once and knows its neighbours.
class Film {
public:
    explicit Film(QSize size) : m_size(size), m_samples(size.width() * size.height()) {}

    void expose(const Part& part, const QMatrix4x4& toPixels, const QMatrix4x4& turn)
    {
        std::vector<Vertex> vertices = part.mesh.vertices;
        for (Vertex& vertex : vertices) {
            // The matrix aims at the size of the shot, while the film is larger. Depth grows by
            // the same factor, so that openness() can compare it with distances in pixels.
            vertex.position = toPixels.map(vertex.position) * supersampling;
            // Only the turn is applied: `toPixels` also flips y, and the lights are set up with y
            // pointing up.
            vertex.normal = turn.mapVector(vertex.normal);
        }
        const std::vector<quint32>& indices = part.mesh.indices;
        for (size_t i = 0; i < indices.size(); i += 3)
            fill(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], part.material);
    }

    QImage develop() const
    {
        QImage image(m_size, QImage::Format_ARGB32_Premultiplied);
        std::vector<QPoint> neighbours;
        for (QVector2D direction : circle(6)) {
            // Six offsets, alternately 0.7% and 0.3% of the height: about 7 and 3 pixels on a film
            // 1000 high. The shift below makes them lean up and to the left, where the main light
            // comes from.
            const float reach = m_size.height() * (neighbours.size() % 2 ? 0.003f : 0.007f);
            neighbours.push_back(((direction - QVector2D(0.4f, 0.6f)) * reach).toPoint());
        }
        for (int y = 0; y < m_size.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < m_size.width(); ++x)
                line[x] = at({x, y}).material ? developed(lightAt({x, y}) * openness({x, y}, neighbours)) : 0;
        }
        return image;
    }

private:
    struct Sample {
        float depth = nothing;
        QRgb texel = 0;
        QVector3D normal;
        const Material* material = nullptr;
    };

    const Sample& at(QPoint pixel) const
    {
        // Clamped, because neighbours of a border pixel may lie outside; they read the nearest
        // border sample instead.
        return m_samples[std::clamp(pixel.y(), 0, m_size.height() - 1) * m_size.width() +
                         std::clamp(pixel.x(), 0, m_size.width() - 1)];
    }

    static QRgb texelAt(const QImage& texture, QVector2D uv)
    {
        // White leaves the colour of the material unchanged.
        if (texture.isNull())
            return 0xffffffff;
        return texture.pixel(std::clamp(int(uv.x() * texture.width()), 0, texture.width() - 1),
                             std::clamp(int(uv.y() * texture.height()), 0, texture.height() - 1));
    }

    void fill(const Vertex& a, const Vertex& b, const Vertex& c, const Material& material)
    {
        // Twice the signed area of the triangle from, to, (x, y). Since y points down here, a
        // triangle that is counter-clockwise to the viewer comes out negative.
        const auto side = [](const Vertex& from, const Vertex& to, double x, double y) {
            return (to.position.y() - y) * (from.position.x() - x) -
                   (to.position.x() - x) * (from.position.y() - y);
        };
        const double area = side(a, b, c.position.x(), c.position.y());
        // Drops triangles that face away or are seen edge-on, which also keeps the divisions by
        // `area` below from meeting zero.
        if (area >= 0)
            return;
        const auto [left, right] = std::minmax({a.position.x(), b.position.x(), c.position.x()});
        const auto [top, bottom] = std::minmax({a.position.y(), b.position.y(), c.position.y()});
        for (int y = std::max(0.f, top); y <= std::min<int>(bottom, m_size.height() - 1); ++y) {
            for (int x = std::max(0.f, left); x <= std::min<int>(right, m_size.width() - 1); ++x) {
                const double sideA = side(b, c, x + 0.5, y + 0.5), sideB = side(c, a, x + 0.5, y + 0.5);
                // Samples are taken at pixel centres. A centre right on a shared edge passes for
                // both triangles, so no gap opens between them.
                if (sideA > 0 || sideB > 0 || side(a, b, x + 0.5, y + 0.5) > 0)
                    continue;
                // Each weight belongs to the corner opposite its side: at corner a, `sideA` equals
                // `area`, hence u = 1 and v = w = 0.
                const float u = sideA / area, v = sideB / area, w = 1 - u - v;
                const float depth = u * a.position.z() + v * b.position.z() + w * c.position.z();
                Sample& sample = m_samples[y * m_size.width() + x];
                // Greater depth is nearer to the viewer. On a tie, the surface that was drawn
                // first stays.
                if (depth <= sample.depth)
                    continue;
                const QRgb texel = texelAt(material.texture, u * a.uv + v * b.uv + w * c.uv);
                // A texel counts as solid or as absent. An absent one leaves the depth alone too,
                // so the plate shows between the letters. The sample points to the material, so
                // the part must stay in place until develop() is done.
                if (qAlpha(texel) > 127)
                    sample = {depth, texel, unit(u * a.normal + v * b.normal + w * c.normal), &material};
            }
        }
    }

    QVector3D lightAt(QPoint pixel) const
    {
        const Sample& sample = at(pixel);
        const QRgb tint = sample.material->color.rgb();
        // 65025 is 255 * 255, which brings the product of two bytes back to the range 0 to 1.
        // Squaring it below roughly undoes the display curve, the counterpart of the root in
        // developed().
        const QVector3D color = QVector3D(qRed(tint), qGreen(tint), qBlue(tint)) *
                                QVector3D(qRed(sample.texel), qGreen(sample.texel), qBlue(sample.texel)) /
                                65025;
        // A near eye makes reflections sweep across flat faces.
        const QPoint middle(m_size.width() / 2, m_size.height() / 2);
        // The eye sits one picture height in front of the middle, so at the upper edge the view
        // direction tilts by about 27 degrees.
        const QVector3D toEye(middle.x() - pixel.x(), pixel.y() - middle.y(), m_size.height());
        return shade(*sample.material, color * color, sample.normal, unit(toEye));
    }

    /// Darkens what lies at the foot of a relief.
    float openness(QPoint pixel, const std::vector<QPoint>& neighbours) const
    {
        const Sample& sample = at(pixel);
        float open = 1;
        for (QPoint offset : neighbours) {
            // Pixel rows run downwards but normals have y up, hence the minus.
            const QVector3D toward(offset.x(), -offset.y(), at(pixel + offset).depth - sample.depth);
            // An empty neighbour lies about 1e9 behind and is skipped. Six neighbours take at most
            // 0.9 together, so the result stays above zero.
            if (toward.z() > nothing / 2)
                open -= 0.15f * smoothStep(0.1f, 0.8f, QVector3D::dotProduct(unit(toward), sample.normal));
        }
        return open;
    }

    QSize m_size;
    std::vector<Sample> m_samples;
};

} // namespace

QMatrix4x4 projection(const Model& model, const Shot& shot)
{
    const QMatrix4x4 turn = orientation(shot);
    Bounds seen;
    // Hidden parts count too, so hiding one does not shift or resize the picture.
    for (const Part& part : model.parts) {
        for (const Vertex& vertex : part.mesh.vertices)
            seen.include(turn.map(vertex.position));
    }
    // The tighter direction wins: a model of 1 by 2.5 in a shot of 200 by 400 allows 200 and 160,
    // so the scale is 152 and the model 380 pixels high.
    const float scale =
        0.95f * std::min(shot.size.width() / seen.size().x(), shot.size.height() / seen.size().y());
    QMatrix4x4 matrix;
    matrix.translate(shot.size.width() / 2.f, shot.size.height() / 2.f);
    // From the last factor to the first, points are turned, centred, scaled with y flipped, and
    // moved to the middle of the picture.
    matrix.scale(scale, -scale, scale);
    matrix.translate(-seen.centre());
    return matrix * turn;
}

QImage render(const Model& model, const Shot& shot)
{
    std::vector<Part> parts = model.parts;
    // The text in the shot decides whether an engraving is drawn; its own `hidden` is not
    // consulted.
    for (const Engraving& engraving : model.engravings) {
        if (shot.texts.contains(engraving.name))
            parts.push_back(letteringOf(engraving, shot.texts[engraving.name]));
    }
    Film film(shot.size * supersampling);
    const QMatrix4x4 toPixels = projection(model, shot);
    for (const Part& part : parts) {
        // `parts` must not grow from here on, as the film keeps pointers into it.
        if (!part.hidden)
            film.expose(part, toPixels, orientation(shot));
    }
    return film.develop().scaled(shot.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace velk::assets
