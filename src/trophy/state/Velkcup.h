#pragma once

#include "backend/trophies/TrophyRecords.h"
#include "platform/async/Routine.h"
#include "platform/world/Node.h"
#include "trophy/state/MedalPicture.h"

namespace velk {

class Velkcup;
using VelkcupPtr = std::shared_ptr<Velkcup>;

/// A trophy as the app shows it: where its assets are, and those that have been loaded.
class Velkcup : public std::enable_shared_from_this<Velkcup> {
public:
    /// The `BackGroundImageId` of a photo that has been framed but not uploaded.
    static constexpr const char* unsavedBackground = "ToSave";

    /// The user's background wins over the record's when its file name is not empty; so does a photo's id.
    static VelkcupPtr FromDataReader(const Trophy& MyReader, int cpt,
                                     const QString& userBackgroundFileName = {},
                                     const QString& userBackgroundUrl = {}, int userBackgroundVersion = 0,
                                     const QString& backgroundImageId = {});
    /// What `FromDataReader` reads from the app's state, taken on the main thread so that records can be
    /// read beside it.
    struct Reading {
        QString urlsExt; ///< The platform's bundle suffix.

        static Reading ofApp();
    };
    /// `FromDataReader` for a thread beside the main one: it logs nothing, and `logReading` does it after.
    static VelkcupPtr readAside(const Reading& reading, const Trophy& MyReader, int cpt,
                                const QString& userBackgroundFileName, const QString& userBackgroundUrl,
                                int userBackgroundVersion, const QString& backgroundImageId);
    void logReading() const;
    static VelkcupPtr welcomeTrophyVersion10(int cpt);

    /// These block for one HEAD request per asset that is not cached.
    static float GetAllTrophyAssetMbSizeToDownload(const Velkcup& trophy);
    static float getAssetMbSizeToDownload(const QString& urls, int Objversion);

    /// Queue a picture of a trophy of the collection; see TrophyPictures.
    void LoadImagesFromWWW(const QString& sceneToOpen);
    void LoadImagesCarrouselFromWWW(const QString& sceneToOpen);

    /// The pictures as screens show them, the sticker set in. Null before they are in, or when they failed.
    QImage listPicture() const;
    QImage carrouselPicture() const;

    // Each 3-D load clears its error flag at once, waits for the list pictures and for its turn, and ends
    // with hidden instances in the world or the error flag set. It stops, freeing its turn, when `owner`
    // goes.
    Routine Load3DObject2FacesFromWWW(Owner owner);
    Routine Load3DObjectFacesFromWWW(Owner owner);
    /// Fills `BackGroundTexture` when there is a `BackGroundImageId`, else `ObjBackGround`.
    Routine Load3DBackGroundsFromWWW(Owner owner);

    void hide3DObjects();
    // These destroy instances and clear the matching loaded flag.
    void releaseObject();
    void releaseFaces();
    /// The 3-D background; a photo stays.
    void releaseBackground();
    void release3DObjects();

    QString faceUrl(int face) const;

    int Id = 0; ///< The `number` of its event.
    QString Name;
    QString carousel_url;
    QString image_url;
    QString trophy_url;
    QString background_url;
    QString trophy_path;
    QString urlsExt;
    int nbFaces = 2; ///< At least 2; above that, each face is a model of its own.
    QVector3D VPos;
    QVector3D VRot;
    QVector3D VScale;
    bool ScreenScaleCalculated = false;
    QVector3D ScreenScale;
    QVector3D VRotationSpeed;
    bool RotxAvailable = false;
    bool RotyAvailable = false;
    bool RotzAvailable = false;
    QString Label = "";
    float Price = -1;
    QString skybox = "";
    int ObjectVersion = 0;
    int BackGroundVersion = 0;

    QImage spriteTrophy;
    QImage StickerTexture;
    QImage BackGroundTexture;
    QImage StickerNormalTexture;
    QImage StickerMetalicTexture;
    QImage spriteTrophyCarrousel;
    PicturePtr imageTrophy; ///< None for a picture that came as a PNG.
    PicturePtr imageTrophyCarrousel;
    bool spriteloaded = false; ///< Also set after a failure.
    bool spriteisloading = false;
    bool spriteCarrouselloaded = false;
    bool spriteCarrouselisloading = false;

    // Screens watch these through a QPointer.
    std::unique_ptr<world::Node> Obj;
    std::vector<std::unique_ptr<world::Node>> ObjFace; ///< A face that is not loaded is null.
    std::unique_ptr<world::Node> ObjBackGround;
    bool Obj3DLoadedError = false;
    bool Obj3DFacesLoadedError = false;
    bool BackGroundObj3DLoadedError = false;
    bool Obj3Dloaded = false;
    bool Obj3DFacesloaded = false;
    bool BackGround3Dloaded = false; ///< Stays false for a photo.
    bool BackGround3DisLoading = false;

    QString BackGroundImageId;
    QString Carrousel_image_id;
    QString Image_id;
    QString DefaultBackGroundFileName = "";
    float AssetMbSizeToDownload = 0;
    bool is_template = false;
    QString sticker_id;
    Sticker sticker;
};

} // namespace velk
