#pragma once

#include "model/Model.h"

namespace velk::assets {

Material gold();
Material silver();
Material bronze();
/// The same metal, duller and darker: a ground for polished reliefs.
Material satin(Material metal);
Material enamel(const QColor& color);

/// One line of an inscription. Its height is a share of the inscription's, its width a fraction.
struct Line {
    QString name;
    float height = 1;
    float width = 1;
};

/// The line that holds the rank above the result, or the joint text that replaces them for a team.
inline constexpr char resultLine[] = "resultat_place";

/// Pale lines for a dark ground, stacked just above z = 0 around the origin.
Model inscription(const std::vector<Line>& lines, QSizeF size);

/// An inscribed enamel plate in a metal frame, lying on z = 0.
Model plate(const std::vector<Line>& lines, QSizeF size, float cornerRadius, const Material& metal,
            const Material& ground);

} // namespace velk::assets
