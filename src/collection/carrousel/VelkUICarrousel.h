#pragma once

#include "collection/carrousel/CardPictures.h"
#include "collection/carrousel/CardRing.h"
#include "collection/carrousel/TrophyCard.h"
#include "collection/view/CollectionView.h"
#include "platform/world/World.h"
#include "trophy/stage/FrameTicker.h"
#include "trophy/state/VelkEvent.h"

#include <QElapsedTimer>
#include <QTimer>

namespace velk {

/// The collection as flat cards in a 3-D scene: the current result in the centre, between the previous and
/// the next, which stand further back.
class VelkUICarrousel : public CollectionView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool turnable READ turnable NOTIFY cardsChanged)

public:
    VelkUICarrousel();
    static VelkUICarrousel* find();

    const CardRing& cards() const { return m_cards; }
    world::Camera& cam() const;

    void SetCategorieFilter(const QString& cat) override;
    bool turnable() const { return m_cardsMade && m_results.size() > 1; }

    // An arrow says which way the cards move, so the right one brings the previous result.
    Q_INVOKABLE void clickFlecheDroite() { turn(-1); }
    Q_INVOKABLE void clickFlecheGauche() { turn(+1); }
    Q_INVOKABLE void openCurrentTrophy();

    // A finger on the stage, in points.
    Q_INVOKABLE void touchBegan(QPointF position);
    Q_INVOKABLE void touchMoved(QPointF position);
    Q_INVOKABLE void touchEnded(QPointF position);
    Q_INVOKABLE void touchCancelled() { m_heldStill.stop(); }

Q_SIGNALS:
    void cardsChanged();

protected:
    void start() override;
    /// Notes the time of each event that the stage gets, before its handlers run.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void retranslate() override;
    Wording wording() const override;

private:
    void rebuild(const ui::Object& emptyText);
    Routine rebuildOnceResultsAreRead();
    Routine Create(Owner creation);
    void turn(int step);
    void showTexts() const;
    void showCards();
    /// The card of the result at that position, the list taken as a ring.
    std::unique_ptr<world::Node> card(qsizetype position);
    CardInk ink() const;
    const VelkEvent& result(qsizetype position) const;
    /// Once the cards stand, one thing a frame: the texts of the centre card, then the pictures of the next
    /// turns. Each of them takes too long to share a frame with a new card.
    Routine settle(Owner settling);
    void advance(float frameTime);
    bool isMoving() const;
    /// Looks in `milliseconds` whether the finger is held still, and turns the carrousel if so.
    void holdStill(int milliseconds);
    void onHeldStill();
    void showTutorials() const;

    /// Those that the filter admits and that have a trophy.
    QList<VelkEventPtr> m_results;
    qsizetype eventNum = 0;
    bool m_cardsMade = false;
    Scope m_creation;

    world::World m_world;
    CardRing m_cards;
    CardPictures m_pictures;
    Scope m_settling;
    QVector3D CamWantedPosition;
    FrameTicker m_ticker{[this](float frameTime) { advance(frameTime); }};

    QPointF beganDefilPos;
    QPointF lastDefilPos; ///< Where the finger last came to rest.
    qreal m_drift = 0;    ///< How far it has trembled from there, in points.
    /// A gesture is judged by its events' own times, which a long frame that holds them up leaves as they
    /// were.
    quint64 m_eventTime = 0;
    quint64 m_beganAt = 0;
    QTimer m_heldStill;
    QElapsedTimer m_heldStillFor;

    ui::Object m_stage{this, "Stage"};
    ui::Object m_view{this, "cam"};
    ui::Object caption{this, "Caption"};
    ui::Label txtEvent{this, "txtEvent"};
    ui::Label txtEpreuve{this, "txtEpreuve"};
    ui::Label txtUser{this, "txtUser"};
    ui::Object logoOfficiel{this, "logoOfficiel"};
    ui::Object noTrophyTxt{this, "noTrophyTxt"};
    ui::Object noTrophyCatTxt{this, "noTrophyCatTxt"};
    ui::Object DefaultTrophyImg{this, "DefaultTrophyImg"};
    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Object tutoApercu{this, "tutoApercu"};
    ui::Object tutoList{this, "tutoList"};
};

} // namespace velk
