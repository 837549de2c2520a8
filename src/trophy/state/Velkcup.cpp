/*
 * Turns a trophy record into the object that screens work with, and works out where its assets are
 * and how much is left to download. `FromDataReader` takes the platform suffix from the app's
 * state, lets `readAside` fill the object, then logs. Within `readAside` the order counts:
 * addresses and background are filled in first, because the Android step rewrites them in place.
 * The path, name and suffix split from the model's address are later joined again by `faceUrl`.
 */
#include "trophy/state/Velkcup.h"

#include "frame/core/VelkParameters.h"
#include "frame/state/VelkUser.h"
#include "platform/bundle/Bundles.h"
#include "platform/device/Log.h"
#include "platform/http/Client.h"
#include "trophy/state/Downloads.h"

namespace velk {
namespace {

/// Each face costs a download and a slot, so the server's figure is not taken on trust.
constexpr int mostFaces = 64;

QVector3D vectorOf(const XYZ& record)
{
    return {float(record.x), float(record.y), float(record.z)};
}

void readFiles(Velkcup& trophy, const FilesTrophy& file)
{
    trophy.carousel_url = file.carousel_url;
    trophy.image_url = file.image_url;
    trophy.trophy_url = file.trophy_url;
    trophy.ObjectVersion = file.version;
    trophy.Name = assetName(file.trophy_url);
    // Keeps the folder with its final slash: "/a/b/cup-X.bin" gives "/a/b/". Without a slash,
    // `lastIndexOf` returns -1 and the path is empty.
    trophy.trophy_path = file.trophy_url.left(file.trophy_url.lastIndexOf('/') + 1);
    // The suffix runs from the last dash, so "/a/b/cup-X.bin" gives "-X.bin". It stays unset when
    // no name could be read from the address.
    if (!trophy.Name.isNull())
        trophy.urlsExt = file.trophy_url.mid(file.trophy_url.lastIndexOf('-'));
}

void readPlacement(Velkcup& trophy, const Trophy& record)
{
    // A count of 0 or 1 becomes 2 and a count of 100 becomes 64, so the face loop in the size
    // calculation stays bounded.
    trophy.nbFaces = std::clamp(record.side_count, 2, mostFaces);
    trophy.VPos = vectorOf(record.position);
    trophy.VRot = vectorOf(record.rotation);
    trophy.VScale = vectorOf(record.scale);
    trophy.VRotationSpeed = vectorOf(record.rotation_speed);
    trophy.RotxAvailable = record.available_rotation.x;
    trophy.RotyAvailable = record.available_rotation.y;
    trophy.RotzAvailable = record.available_rotation.z;
}

bool servesAndroid(const QString& urlsExt)
{
    return urlsExt == "-Android" + VelkParameters::BundleExtension;
}

/// Android's models and backgrounds are served from other folders than the records say.
void moveToAndroidFolders(Velkcup& trophy)
{
    // One model has its own folder and version step: at version 3 it moves to 7, while the others
    // move to 5. Its background follows the common rule.
    const bool beta = trophy.Name == "mp-100-191901-torvanic-ekiden";
    const QString folder = beta ? "Beta" : "2019";
    trophy.trophy_url.replace("2018", folder);
    // Has to follow the same change as `trophy_url`, because `faceUrl` builds the addresses of the
    // faces from this path.
    trophy.trophy_path.replace("2018", folder);
    trophy.ObjectVersion += beta ? 4 : 2;
    trophy.background_url.replace("2018", "2019");
    trophy.BackGroundVersion += 2;
}

} // namespace

VelkcupPtr Velkcup::FromDataReader(const Trophy& MyReader, int cpt, const QString& userBackgroundFileName,
                                   const QString& userBackgroundUrl, int userBackgroundVersion,
                                   const QString& backgroundImageId)
{
    VelkcupPtr trophy = readAside(Reading::ofApp(), MyReader, cpt, userBackgroundFileName, userBackgroundUrl,
                                  userBackgroundVersion, backgroundImageId);
    trophy->logReading();
    return trophy;
}

Velkcup::Reading Velkcup::Reading::ofApp()
{
    return {VelkParameters::Start().urlsExt};
}

// Takes the suffix from `reading` instead of asking the app for it, and builds a new object that
// nothing else holds yet.
VelkcupPtr Velkcup::readAside(const Reading& reading, const Trophy& MyReader, int cpt,
                              const QString& userBackgroundFileName, const QString& userBackgroundUrl,
                              int userBackgroundVersion, const QString& backgroundImageId)
{
    auto trophy = std::make_shared<Velkcup>();
    trophy->Id = cpt;
    trophy->skybox = MyReader.skybox;
    trophy->Label = MyReader.name;
    trophy->Price = MyReader.price;
    readFiles(*trophy, MyReader.file);
    readPlacement(*trophy, MyReader);

    // True when the record's own background is used. The file name alone decides, and address,
    // name and version then come from the same source, so a user address passed without a file
    // name is ignored.
    const bool own = userBackgroundFileName.isEmpty();
    trophy->background_url = own ? MyReader.background.url : userBackgroundUrl;
    trophy->DefaultBackGroundFileName = own ? assetName(MyReader.background.url) : userBackgroundFileName;
    trophy->BackGroundVersion = own ? MyReader.background.version : userBackgroundVersion;
    // Must come after both the files and the background are set, since it edits their addresses
    // and versions. A user's background goes through it too.
    if (servesAndroid(reading.urlsExt))
        moveToAndroidFolders(*trophy);

    // Chosen independently of the background file: a photo id passed in replaces the record's even
    // when the record's background is used.
    trophy->BackGroundImageId =
        backgroundImageId.isEmpty() ? MyReader.background_image_id : backgroundImageId;
    trophy->is_template = MyReader.is_template;
    trophy->sticker = MyReader.sticker;
    trophy->sticker_id = MyReader.sticker_id;
    trophy->Carrousel_image_id = MyReader.carrousel_image_id;
    trophy->Image_id = MyReader.image_id;
    return trophy;
}

void Velkcup::logReading() const
{
    if (!servesAndroid(VelkParameters::Start().urlsExt))
        return;
    log::warning("Velkcup FromDataReader / trophy_url " + trophy_url);
    log::warning("Velkcup FromDataReader / background_url " + background_url);
}

// Builds a trophy without a record. `Name` is a title here and not part of an address, and
// `nbFaces` keeps its default of 2, so the size calculation asks for no face files.
VelkcupPtr Velkcup::welcomeTrophyVersion10(int cpt)
{
    const QString suffix = VelkParameters::Start().urlsExt;
    auto trophy = std::make_shared<Velkcup>();
    trophy->Id = cpt;
    trophy->carousel_url = "/cmp-90-181103-torvanic-bienvenue" + suffix;
    trophy->image_url = "/imp-90-181103-torvanic-bienvenue" + suffix;
    trophy->trophy_url = "/mp-90-181103-torvanic-bienvenue" + suffix;
    trophy->Name = "Welcome to Velkcup";
    trophy->trophy_path = "";
    trophy->urlsExt = suffix;
    // A default `QVector3D` is all zeros, which would shrink the model to nothing.
    trophy->VScale = {1, 1, 1};
    trophy->RotxAvailable = trophy->RotyAvailable = trophy->RotzAvailable = true;
    trophy->ObjectVersion = 1;
    trophy->Label = "Bienvenue V1";
    trophy->DefaultBackGroundFileName = "ostrelunavrim2";
    trophy->background_url = '/' + trophy->DefaultBackGroundFileName + suffix;
    trophy->BackGroundVersion = 5;
    return trophy;
}

// Adds up what is not cached yet. Model, pictures and faces are checked against the object's
// version, the background against its own.
float Velkcup::GetAllTrophyAssetMbSizeToDownload(const Velkcup& trophy)
{
    float total = 0;
    for (const QString& url : {trophy.trophy_url, trophy.image_url, trophy.carousel_url})
        total += getAssetMbSizeToDownload(url, trophy.ObjectVersion);
    total += getAssetMbSizeToDownload(trophy.background_url, trophy.BackGroundVersion);
    // Faces are separate files only above two. A trophy with six adds faces 0 to 5, making ten
    // assets in total and up to ten blocking requests.
    for (int face = 0; trophy.nbFaces > 2 && face < trophy.nbFaces; ++face)
        total += getAssetMbSizeToDownload(trophy.faceUrl(face), trophy.ObjectVersion);
    return total;
}

// Gives 0 both for a cached asset and for one whose size can't be learned, so a total may be lower
// than the real download. Only the second case is logged.
float Velkcup::getAssetMbSizeToDownload(const QString& urls, int Objversion)
{
    if (service<bundle::Bundles>().isCached(urls, Objversion))
        return 0;
    // HEAD asks for the headers alone, so the asset itself is not transferred.
    const auto response = service<http::Client>().sendAndWait(http::Request::forFile(urls, HttpMethod::HEAD));
    // Counts in decimal megabytes: 2,500,000 bytes give 2.5. A successful answer without a length
    // is treated as a failure.
    if (response.ok() && response.contentLength)
        return float(*response.contentLength) / 1'000'000;
    log::error("Velkcup getAssetMbSizeToDownload / no size for " + urls);
    log::error("Velkcup getAssetMbSizeToDownload / " + response.error);
    return 0;
}

// `shared_from_this` needs the object to be owned by a `shared_ptr` already, as those made by the
// functions above are. On any other it throws.
void Velkcup::LoadImagesFromWWW(const QString& sceneToOpen)
{
    VelkUser::Instance().pictures().request(PictureKind::List, shared_from_this(), sceneToOpen);
}

void Velkcup::LoadImagesCarrouselFromWWW(const QString& sceneToOpen)
{
    VelkUser::Instance().pictures().request(PictureKind::Carrousel, shared_from_this(), sceneToOpen);
}

QImage Velkcup::listPicture() const
{
    return medalPicture(spriteTrophy, imageTrophy, StickerTexture);
}

QImage Velkcup::carrouselPicture() const
{
    return medalPicture(spriteTrophyCarrousel, imageTrophyCarrousel, StickerTexture, "pastilleSprite");
}

QString Velkcup::faceUrl(int face) const
{
    // Only the name is put in lower case. Path "/2019/", name "Cup-A", face 2 and suffix "-X.bin"
    // give "/2019/cup-a_face2-X.bin".
    return trophy_path + Name.toLower() + "_face" + QString::number(face) + urlsExt;
}

} // namespace velk
