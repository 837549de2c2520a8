#pragma once

#include "frame/router/RouterTargets.h"
#include "trophy/stage/Decoration.h"
#include "trophy/stage/ExamineScreen.h"
#include "trophy/state/VelkEvent.h"

namespace velk {

/// Shows the trophy that VelkcupManager holds, which is not in the collection, with an example result on it.
class VelkUITrophyPreview : public ExamineScreen, public ExaminableScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUITrophyPreview() : ExamineScreen("VelkUITrophyPreviewManager") {}

    void setModeExaminer() override { ExamineScreen::setModeExaminer(); }

protected:
    void start() override;
    void stop() override;
    void retranslate() override;

private:
    void writeCaption() const;
    void onStroke(const Stroke& stroke) override;

    Routine _LoadAndDisplayTrophy(VelkcupPtr trophy);
    void _LoadAndDisplayBackground(const VelkcupPtr& trophy);
    void GraveTrophy(world::Node& object) const;
    /// Settled once the sticker's picture has come or failed; its other maps follow when they can.
    Promise<QImage> loadSticker(const Sticker& sticker);
    Promise<QImage> loadStickerMap(const QString& imageId, QImage StickerLook::*map);

    ui::Object PanelMenu{this, "PanelMenu"};
    VelkEventPtr m_result;
};

} // namespace velk
