#pragma once

#include "collection/view/CollectionView.h"
#include "trophy/state/VelkEvent.h"

#include <QElapsedTimer>
#include <QTimer>

namespace velk {

/// The collection as a ring of cards: the current result in the centre, between the previous and the next.
class VelkUICarrousel : public CollectionView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool turnable READ turnable NOTIFY cardsChanged)

public:
    VelkUICarrousel();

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
    /// Each card now stands `step` places further left, and should glide there.
    void turned(int step);

protected:
    void start() override;
    Wording wording() const override;

private:
    void rebuild(const ui::Object& emptyText);
    Routine rebuildOnceResultsAreRead();
    Routine Create(Owner creation);
    void turn(int step);
    VelkEventPtr neighbour(int step) const;
    void showTexts() const;
    void showCards();
    void showTutorials() const;

    /// Those that the filter admits and that have a trophy.
    QList<VelkEventPtr> m_results;
    qsizetype eventNum = 0;
    bool m_cardsMade = false;
    Scope m_creation;

    QPointF beganDefilPos;
    QPointF lastDefilPos; ///< Where the finger last came to rest.
    QElapsedTimer beganDefilTime;
    QTimer m_heldStill;

    ui::Picture Obj{this, "Obj"};
    ui::Picture ObjPrec{this, "ObjPrec"};
    ui::Picture ObjNext{this, "ObjNext"};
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
