/*
 * Keeps the design in the wizard's holder consistent while a template and a sticker are chosen, in
 * either order, and paints the sticker into the template's picture. chooseModel and chooseSticker
 * store their own part, then call setStickerInMedal, which joins the two once both are there.
 * bakeSticker leaves the holder alone and returns a new image.
 */
#include "medals/designer/MedalDesign.h"

#include "frame/core/VelkUIHelp.h"
#include "trophy/state/VelkcupManager.h"
#include "wizard/state/VelkTrialCreateManager.h"

#include <cmath>

namespace velk::MedalDesign {
namespace {

/// Halves go to the even neighbour.
int rounded(float value)
{
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return int(std::lrint(value));
}

/// The preview keeps a design under its template's id, where the next design must not find it.
void forgetPreview()
{
    if (wizard().trophy)
        VelkcupManager::Instance().forgetTrophy(wizard().trophy->id);
}

void setStickerInMedal()
{
    VelkTrialCreateManager& design = wizard();
    if (!design.trophy || !design.sticker)
        return;
    design.trophy->sticker_id = design.sticker->id;
    design.trophy->sticker = *design.sticker;
}

} // namespace

void chooseModel(const Trophy& model)
{
    // Needs the old medal's id, so it runs before the medal is replaced.
    forgetPreview();
    VelkTrialCreateManager& design = wizard();
    Trophy medal = model;
    // Refers to design.trophy itself, so whatever is to be kept must be copied before the
    // assignment below overwrites it.
    if (const std::optional<Trophy>& previous = design.trophy) {
        if (!previous->sticker.id.isEmpty())
            design.sticker = previous->sticker;
        if (!previous->sticker_id.isEmpty())
            medal.sticker_id = previous->sticker_id;
        if (!previous->background_image_id.isEmpty())
            medal.background_image_id = previous->background_image_id;
    }
    design.trophy = medal;
    setStickerInMedal();
    design.templateTrophy = model.ContentCarrousel;
    design.templateTrophySprite = model.CarrouselSprite;
    design.templateTrophyId = model.id;
    design.CreatingTrophyChanged = true;
}

void chooseSticker(Sticker sticker)
{
    // Only a standard sticker keeps its maps. They are cleared before the copies are made, so that
    // holder and medal agree.
    if (!sticker.standard)
        sticker.normal_map_id = sticker.metallic_map_id = QString();
    VelkTrialCreateManager& design = wizard();
    design.CreatingTrophyChanged = true;
    design.templateStickerId = sticker.id;
    design.currentStickerSprite = sticker.stickerTexture;
    design.sticker = sticker;
    setStickerInMedal();
}

void reset()
{
    forgetPreview();
    VelkTrialCreateManager& design = wizard();
    design.templateStickerId = design.templateTrophyId = QString();
    design.templateTrophySprite = design.currentStickerSprite = QImage();
    design.currentFondTexture = design.currentFondSprite = QImage();
    design.templateTrophy.reset();
    design.trophy.reset();
    design.sticker.reset();
    design.CreatingTrophyName = "";
    design.CreatingTrophyChanged = false;
}

QImage bakeSticker(const bundle::Picture& model, const QImage& sticker)
{
    const bundle::Picture* place = model.child(u"pastille");
    if (!place || sticker.isNull() || model.image.isNull() || model.size.isEmpty())
        return {};
    QImage baked = model.image.convertToFormat(QImage::Format_ARGB32);
    const int width = baked.width();
    const int height = baked.height();
    // The model comes from outside: a sticker that is larger than its medal, or beside it, is not drawn so.
    const float widthRatio = std::min(float(place->size.width() / model.size.width()), 1.f);
    // Measured from the bottom edge: an offset of 50 in a model 200 high gives 0.75, above the
    // middle.
    const float centreRatio = std::clamp(float(0.5 + place->offset.y() / model.size.height()), 0.f, 1.f);
    // A picture 512 wide with a place a quarter as wide gives 128. If no pixel is left, the
    // model's picture comes back plain, not null.
    const int side = rounded(widthRatio * float(width));
    if (side <= 0)
        return baked;

    const QImage scaled =
        VelkUIHelp::ScaleTexture(sticker, side, side).convertToFormat(QImage::Format_ARGB32);
    // Whole pixels, so that rows and columns cover the same squares.
    const int halfSide = side / 2;
    // Across, the sticker is centred whatever the offset's x. Both ends count: width 512 and side
    // 128 give columns 192 to 320, and the remainder taken below keeps the index inside the
    // sticker.
    const int left = width / 2 - halfSide;
    const int right = std::min(width / 2 + halfSide, width - 1);
    const float centre = centreRatio * float(height);
    const auto half = float(halfSide);
    // Rows count from the bottom.
    for (int row = std::max(int(std::ceil(centre - half)), 0); row < height && float(row) <= centre + half;
         ++row) {
        const int stickerRow = rounded(float(row) - centre + half) % side;
        for (int column = left; column <= right; ++column) {
            // QImage counts rows from the top, so the row is turned over here and again when
            // writing.
            const QRgb pixel = scaled.pixel((column - left) % side, side - 1 - stickerRow);
            if (qAlpha(pixel) != 0)
                baked.setPixel(column, height - 1 - row, pixel);
        }
    }
    return baked;
}

} // namespace velk::MedalDesign
