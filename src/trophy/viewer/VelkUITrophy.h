#pragma once

#include "frame/router/RouterTargets.h"
#include "frame/state/VelkUser.h"
#include "trophy/stage/ExamineScreen.h"

namespace velk {

/// The 3-D viewer: one trophy of the collection at a time, with its diploma, hologram and share card.
class VelkUITrophy : public ExamineScreen, public TrophyViewerScreen, public ResultViewer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool blackIcons MEMBER blackIcons NOTIFY blackIconsChanged)

public:
    VelkUITrophy();
    /// The open viewer, or none.
    static VelkUITrophy* find();

    /// The event on show, which stays the same when the collection is sorted again. None while there is none.
    const VelkEventPtr& currentEvent() const { return m_event; }
    /// Its position in the collection.
    int eventNum() const;

    /// What is written under the trophy; what a change of language may reword comes as a recipe.
    struct Caption {
        std::function<QString()> event, trial, place;
        QString user, team;
    };
    Caption caption() const;

    bool isLoading() const override { return loading(); }
    void setModeExaminer() override;
    void turnRight() { navigate(1); }
    void turnLeft() { navigate(-1); }
    void showChangedResult(const VelkEvent& event) override;

    void showDocuments() override;
    void showHolo() override;
    /// Leaves nothing but the trophy, mirrored, at `place`.
    void lendToHologram(QVector3D place);
    void restoreAfterHologram() override;
    /// Holds the trophy still, higher on the screen and without the viewer's texts, until `showInfo`.
    void present();
    void showInfo();

    Q_INVOKABLE void ShowModifyResultPopup(bool show);
    Q_INVOKABLE void OnClickConfirmNewResult();

    Q_INVOKABLE void hideHolo() { CanvasHolo.hide(); }
    Q_INVOKABLE void showRA() { CanvasRA.show(); }
    Q_INVOKABLE void hideRA() { CanvasRA.hide(); }
    Q_INVOKABLE void showRARond() { CanvasRARond.show(); }
    Q_INVOKABLE void hideRARond() { CanvasRARond.hide(); }
    Q_INVOKABLE void showHoloRond() { CanvasHoloRond.show(); }
    Q_INVOKABLE void hideHoloRond() { CanvasHoloRond.hide(); }
    Q_INVOKABLE void showExaminer() {}
    Q_INVOKABLE void hideExaminer() { CanvasExaminer.hide(); }
    Q_INVOKABLE void showExaminerRond() { CanvasExaminerRond.show(); }
    Q_INVOKABLE void hideExaminerRond() { CanvasExaminerRond.hide(); }

    bool blackIcons = false; ///< The background is a light one.

Q_SIGNALS:
    void blackIconsChanged();

protected:
    void start() override;
    void retranslate() override;

private:
    void onStroke(const Stroke& stroke) override;
    void onDrag() override;
    void onZoomIn() override;

    // Building (VelkUITrophyBuild.cpp)
    Routine openFirstEvent();
    void open(const VelkEventPtr& event);
    Routine Create();
    Routine SetBackGround();
    void GraveTrophy(world::Node& object) const;
    /// The trophy on show and its faces.
    void engraveAgain() const;
    void writeCaption();
    void navigate(int direction);
    /// The nearest event that passes the filter and has a trophy, going round the collection; or none.
    VelkEventPtr neighbour(int direction) const;
    Routine preloadBackgrounds();
    void destroySome3DObjects(const VelkEventPtr& left, const VelkEventPtr& coming);

    Routine showTuto();
    void updateTutorials();

    ui::Object canvasTrophy{this, "canvasTrophy"};
    ui::Label txtTeam{this, "TextEquipe"};
    ui::Object logoOfficiel{this, "Officiel"};
    ui::Object IconeExaminer{this, "Icone Examiner"};
    ui::Object tutoAnim{this, "TutoAnim"};
    ui::Object tutoAnim2{this, "TutoAnim2"};
    ui::Object CanvasRA{this, "CanvasRA"};
    ui::Object CanvasRARond{this, "CanvasRARond"};
    ui::Object CanvasHolo{this, "CanvasHolo"};
    ui::Object CanvasHoloRond{this, "CanvasHoloRond"};
    ui::Object CanvasExaminer{this, "CanvasExaminer"};
    ui::Object CanvasExaminerRond{this, "CanvasExaminerRond"};
    ui::Object PanelModifyResult{this, "PanelModifyResult"};
    ui::Object m_explanation{this, "PanelModifyResult/Explanation"};
    ui::Object ModifyResultPopup{this, "ModifyResultPopup"};
    ui::Label m_officialRank{this, "OfficialRank/OfficialRankTitle/Text"};
    ui::Label m_officialResult{this, "OfficialResult/Text"};
    ui::Field NewRankInput{this, "NewRankInput"};
    ui::Field NewResultInput{this, "NewResultInput"};
    ui::Object m_sending{this, "Sending"};

    VelkEventPtr m_event;
    /// The place and result under the trophy, as a recipe for the screens that show them too.
    std::function<QString()> m_placeLine = [] { return QString(); };
    bool createBackgroundFinished = false;
    bool m_preloadsStarted = false;
    bool fromRemise = false; ///< Opened from the award screen, which allows no swipe.
};

} // namespace velk
