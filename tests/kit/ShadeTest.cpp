/*
 * Checks that the plate a Shade derives from an ink and a contrast ratio is as transparent as that
 * ratio allows. Each case sets both properties, reads the colour back and blends it by its own
 * alpha over a backdrop.
 */
#include "kit/base/Shade.h"
#include "frame/core/VelkStyleManager.h"
#include "kit/base/Contrast.h"
#include "support/Support.h"

namespace velk {
namespace {

TEST(Shade, IsTheGroundThatSetsItsInkOffJustDenseEnoughOverWhiteOrBlack)
{
    const auto style = [](const char* key) { return *VelkStyleManager::Instance().colour(key); };
    const std::pair<QColor, double> cases[] = {{style("StageText"), 4.5},      {style("StageMuted"), 4.5},
                                               {style("StageHighlight"), 3},   {style("PaperText"), 4.5},
                                               {style("PaperHighlight"), 4.5}, {QColor(128, 128, 128), 4.5}};
    for (const auto& [ink, ratio] : cases) {
        Shade shade;
        shade.setProperty("ink", ink);
        shade.setProperty("ratio", ratio);
        const QColor plate = shade.colour();
        const bool dark = relativeLuminance(ink) > relativeLuminance(plate);
        EXPECT_EQ(plate.rgb(), style(dark ? "StageGround" : "PaperGround").rgb()) << qPrintable(ink.name());
        // A dark plate carries light ink, so white showing through costs it the most contrast; for
        // a light plate it is black.
        const QColor worst = dark ? Qt::white : Qt::black;
        EXPECT_GE(contrastRatio(ink, blended(plate, worst, plate.alphaF())), ratio) << qPrintable(ink.name());
        // Barely less alpha must already miss the ratio, so a needlessly dense plate fails.
        EXPECT_LT(contrastRatio(ink, blended(plate, worst, plate.alphaF() - 0.02)), ratio)
            << qPrintable(ink.name());
    }
}

} // namespace
} // namespace velk
