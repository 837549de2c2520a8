#pragma once

#include "frame/core/SingletonClass.h"
#include "trophy/state/VelkEvent.h"

namespace velk {

struct TrialTypeItem;

/// Holds the trophy that the preview shows and the result engraved on it, and loads catalogue pictures.
class VelkcupManager : public SingletonClass<VelkcupManager> {
public:
    /// A record without name gives a trophy whose loads fail. With `fakeEvent`, a trophy that was shown
    /// before gets a new placeholder result.
    void SetTrophyToDisplay(const Trophy& catalogTrophy, bool fakeEvent);
    VelkEventPtr _CreateFakeUserResult(const Trophy& catalogTrophy) const;
    /// Without `rankText`, the result reads as an example of the format of `trialType`, which may be null.
    /// The result's made-up texts are written again after a change of language.
    void SetAssociatedUserResultValues(const QString& firstName, const QString& lastName,
                                       const QString& gender, int rank,
                                       const TrialTypeItem* trialType = nullptr,
                                       std::function<QString()> rankText = {});
    void SetAssociatedUserResult(const VelkUserResultsData& userResult);
    void DeActivateAndDestroyObjects();
    /// Drops what earlier previews kept of this trophy, such as a sticker or a photo that was tried on it.
    void forgetTrophy(const QString& trophyId);

    /// Fills the record's `CarrouselSprite`, `ContentCarrousel` and `sticker.stickerTexture`, as far as they
    /// load; `medalPicture` composes them. It clears `PreviousBundleDownloadFinished` until the promise
    /// resolves, which it does on every path, whether or not the caller's screen is still there.
    Promise<bool> LoadTrophyCarrouselImageOrBundle(std::shared_ptr<Trophy> trophy);

    VelkcupPtr TrophyToDisplay;
    VelkEventPtr AssociatedUserResult;
    std::optional<Trophy> TrophyToDisplayDTO;
    QString SelectedTrophyId;
    /// Callers wait for it before they start the next catalogue picture.
    bool PreviousBundleDownloadFinished = true;

private:
    void display(const VelkEventPtr& result);
    Routine loadCarrouselPicture(std::shared_ptr<Trophy> trophy, Promise<bool> done);

    QHash<QString, VelkcupPtr> _TrophiesById;
    QHash<QString, VelkEventPtr> _UserResultsById;
};

} // namespace velk
