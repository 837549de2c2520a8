#pragma once

#include "backend/trophies/TrophyRecords.h"
#include "platform/bundle/Picture.h"

/// The medal being designed, which the wizard's holder keeps from one screen to the next.
namespace velk::MedalDesign {

/// Takes a copy of the template, with the sticker and the background chosen so far.
void chooseModel(const Trophy& model);
void chooseSticker(Sticker sticker);
void reset();

/// The model's picture with the sticker's pixels set, unblended, where its child "pastille" lies. Null
/// without a sticker or a place for it.
QImage bakeSticker(const bundle::Picture& model, const QImage& sticker);

} // namespace velk::MedalDesign
