#pragma once

#include "backend/banners/BannerRecords.h"
#include "frame/core/SingletonClass.h"
#include "platform/async/Routine.h"
#include "trophy/state/MedalPicture.h"

namespace velk {

/// What the banner service needs of the collection list.
struct BannerSlot {
    virtual void SetPubTemplate(const bundle::Picture& banner) = 0;

protected:
    ~BannerSlot() = default;
};

/// One loaded banner.
struct pubSprite {
    QString id;
    QString filename;
    QString httplink;
    PicturePtr pubBanner;
};

/// Loads the advert banners once per run, and rotates them in the collection list.
class VelkPub : public SingletonClass<VelkPub> {
public:
    void GetBannersPubFromServer();
    /// Gives a list that has just opened the banner that the previous one ended on.
    void showCurrentBanner() const;
    void clicCurrentPubBanner() const;

    bool bannerPubloaded = false;
    /// Each banner as many times as its weight, shuffled.
    QList<pubSprite> bannerPubSpriteList;

protected:
    void VelkAwake() override { ShowBannersPub(m_rotation); }

private:
    Routine GetBannersPub();
    Routine ShowBannersPub(Owner rotation);

    QList<VelkPubData> pubList;
    pubSprite m_current;
    qsizetype m_next = 0;
    double m_interval = 2.5; ///< Seconds; it grows with each pause.
    Scope m_rotation;
};

} // namespace velk
