#pragma once

#include "medals/framing/Framing.h"
#include "platform/scene/Screen.h"

#include <QVector2D>

namespace velk {

/// Picks a picture from the gallery, lets the user move and zoom it under a window, and cuts that part out.
/// Each kind of picture derives from it to say where the cut-out goes.
class FramingScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(qreal aspect READ aspect CONSTANT)
    Q_PROPERTY(bool round READ round CONSTANT)
    Q_PROPERTY(bool pngOnly READ pngOnly CONSTANT)
    /// These two are in points, from the window's top-left corner.
    Q_PROPERTY(QSizeF windowSize READ windowSize WRITE setWindowSize NOTIFY placementChanged)
    Q_PROPERTY(QRectF placement READ placement NOTIFY placementChanged)

public:
    struct Kind {
        QString title;
        int maximumSize; ///< Of the picture's sides, in pixels.
        qreal aspect;    ///< The window's width over its height.
        bool round = false;
        bool pngOnly = false; ///< Else the gallery offers JPEG pictures.
    };

    explicit FramingScreen(Kind kind) : m_kind(std::move(kind)) {}

    Q_INVOKABLE void LoadPhoto();
    // Gestures, as a TouchSurface reports them
    Q_INVOKABLE void pan(QVector2D travel);
    Q_INVOKABLE void zoom(qreal spread);
    Q_INVOKABLE void photoCadree();

    Q_INVOKABLE void NewSuivantButton();
    Q_INVOKABLE void hideErreurCadrage() { blocErreurCadrage.hide(); }
    Q_INVOKABLE void hideImageIllisible() { blocImageIllisible.hide(); }
    Q_INVOKABLE void hidePictureNotSent() { PictureNotSent.hide(); }
    Q_INVOKABLE virtual void quitterPhotoCadrage() = 0;

    QString title() const { return m_kind.title; }
    qreal aspect() const { return m_kind.aspect; }
    bool round() const { return m_kind.round; }
    bool pngOnly() const { return m_kind.pngOnly; }
    QSizeF windowSize() const;
    void setWindowSize(QSizeF size);
    QRectF placement() const;

Q_SIGNALS:
    void placementChanged();

protected:
    void start() override { LoadPhoto(); }
    virtual void deliver(const QImage& cutOut) = 0;

    /// Stays busy until `upload` ends, and leaves when it succeeds. A failure says why, and the next
    /// button (or the no-connection overlay's retry) sends the window as it then stands.
    template <class Reply>
    void leaveAfter(const Promise<Reply>& upload)
    {
        loadingCircle.show();
        upload.then(
            this, [this](const Reply&) { quitterPhotoCadrage(); },
            [this](const Failure& error) { uploadFailed(error); });
    }

private:
    /// The picture is placed in the canvas units of the finger's moves.
    qreal unitsPerPoint() const;
    void showPicture(const QString& path);
    void uploadFailed(const Failure& error);
    bool suivantButtonInProcess() const { return loadingCircle.shown(); }

    Kind m_kind;
    Framing m_framing;

    ui::Picture ProfilImageCadrage{this, "ProfilImageCadrage"};
    ui::Object blocErreurCadrage{this, "blocErreurCadrage"};
    ui::Object blocImageIllisible{this, "blocImageIllisible"};
    ui::Object PictureNotSent{this, "PictureNotSent"};
    ui::Object CadrageRedRectError{this, "CadrageRedRectError"};
    ui::Object loadingCircle{this, "loadingCircle"};
};

} // namespace velk
