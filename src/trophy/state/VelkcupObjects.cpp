/*
 * Loads a trophy's model, its separate faces and its background, and releases them again. Each
 * loader waits until the list pictures are in, queues for a download turn, and leaves its result
 * in the trophy with a loaded flag and an error flag. Later calls go by these flags: a part marked
 * as loaded is not fetched again until a release clears its flag. Instances arrive hidden, so
 * showing them is left to the caller.
 */
#include "frame/state/VelkUser.h"
#include "platform/bundle/Bundle.h"
#include "trophy/state/Downloads.h"
#include "trophy/state/Velkcup.h"

#include <QScopeGuard>

namespace velk {
namespace {

/// The collection fills its list before anything in 3-D is fetched.
bool listPicturesAreIn()
{
    const VelkUser& user = VelkUser::Instance();
    return user.nbImageTrophyLoaded >= user.nbTrophyToBeLoaded;
}

Promise<ModelPtr> builtIn(const QString& folder, const QString& url)
{
    return bundle::builtInModelAside(folder + assetName(url));
}

Promise<ModelPtr> fetchObject(const Velkcup& trophy)
{
    if (trophy.trophy_url.contains("bienvenue"))
        return builtIn("Trophy/", trophy.trophy_url);
    return downloadModel(trophy.trophy_url, trophy.ObjectVersion, trophy.Name);
}

Promise<ModelPtr> fetchFace(const Velkcup& trophy, int face)
{
    // Face 0 of a trophy named "Cup" is fetched as "Cup_Face0", which keeps the faces apart from
    // each other and from the main model.
    return downloadModel(trophy.faceUrl(face), trophy.ObjectVersion,
                         trophy.Name + "_Face" + QString::number(face));
}

Promise<ModelPtr> fetchBackground(const Velkcup& trophy)
{
    if (trophy.background_url.contains("ostrelunavrim2"))
        return builtIn("Background/", trophy.background_url);
    return downloadModel(trophy.background_url, trophy.BackGroundVersion, trophy.DefaultBackGroundFileName);
}

std::unique_ptr<world::Node> hiddenInstance(const ModelPtr& model, world::Layer layer)
{
    // A null model gives a null instance, which the loaders turn into their error flag.
    if (!model)
        return {};
    auto instance = VelkUser::InstantiateObject(*model);
    instance->setShown(false);
    instance->setLayer(layer, true);
    return instance;
}

std::unique_ptr<world::Node> placedInstance(const ModelPtr& model, const Velkcup& trophy)
{
    auto instance = hiddenInstance(model, world::Layer::Front);
    if (instance) {
        instance->setLocalScale(trophy.VScale);
        instance->setPosition(trophy.VPos);
    }
    return instance;
}

void hide(const std::unique_ptr<world::Node>& node)
{
    if (node)
        node->setShown(false);
}

} // namespace

Routine Velkcup::Load3DObject2FacesFromWWW(Owner)
{
    if (Obj3Dloaded)
        co_return;
    // The routine suspends several times below, and the trophy could otherwise lose its last
    // holder meanwhile.
    const VelkcupPtr keptAlive = shared_from_this();
    Obj3DLoadedError = false;
    co_await until(listPicturesAreIn);
    const auto turn = co_await DownloadTurn();
    // Another load of the same trophy may have finished while this one waited, and its instance
    // must not be replaced.
    if (Obj3Dloaded)
        co_return;

    const auto model = fetchObject(*this);
    co_await model;
    Obj = placedInstance(model.value(), *this);
    Obj3Dloaded = Obj != nullptr;
    Obj3DLoadedError = !Obj3Dloaded;
    // Counts finished attempts, failed ones included, but not the calls that returned early.
    ++VelkUser::Instance().nb3DTrophyLoaded;
}

Routine Velkcup::Load3DObjectFacesFromWWW(Owner)
{
    if (Obj3DFacesloaded)
        co_return;
    const VelkcupPtr keptAlive = shared_from_this();
    Obj3DFacesLoadedError = false;
    ObjFace.resize(nbFaces);
    co_await until(listPicturesAreIn);
    // One turn covers the whole set: it is held until the routine ends, not taken anew for each
    // face.
    const auto turn = co_await DownloadTurn();
    if (Obj3DFacesloaded)
        co_return;

    // Handed over together, so that a release meanwhile leaves no gap in a set marked as loaded.
    std::vector<std::unique_ptr<world::Node>> faces;
    for (int face = 0; face < nbFaces; ++face) {
        const auto model = fetchFace(*this, face);
        co_await model;
        faces.push_back(placedInstance(model.value(), *this));
    }
    ObjFace = std::move(faces);
    Obj3DFacesloaded = ObjFace.back() != nullptr;
    Obj3DFacesLoadedError = std::ranges::any_of(ObjFace, std::logical_not());
}

Routine Velkcup::Load3DBackGroundsFromWWW(Owner)
{
    const VelkcupPtr keptAlive = shared_from_this();
    BackGroundObj3DLoadedError = false;
    // A load under way may die with its owner; this one then takes over.
    const auto idle = [this] { return !BackGround3DisLoading; };
    co_await until(idle);
    const bool photo = !BackGroundImageId.isEmpty();
    // The error was cleared before the wait, so if it is set now, the load waited for has failed
    // and is not repeated here. A photo has no loaded flag; its texture tells.
    if (BackGround3Dloaded || BackGroundObj3DLoadedError || (photo && !BackGroundTexture.isNull()))
        co_return;

    BackGround3DisLoading = true;
    // Also runs when the routine is destroyed while suspended, without which later loads would
    // wait at `idle` forever. `keptAlive` is declared earlier and so outlives the guard, which
    // still uses the trophy.
    const auto loading = qScopeGuard([this] { BackGround3DisLoading = false; });
    co_await until(listPicturesAreIn);
    const auto turn = co_await DownloadTurn();
    if (photo) {
        const auto image = downloadJpeg(BackGroundImageId);
        co_await image;
        BackGroundTexture = image.value();
        BackGroundObj3DLoadedError = BackGroundTexture.isNull();
    } else {
        const auto model = fetchBackground(*this);
        co_await model;
        ObjBackGround = hiddenInstance(model.value(), world::Layer::IgnoreRaycast);
        BackGround3Dloaded = ObjBackGround != nullptr;
        BackGroundObj3DLoadedError = !BackGround3Dloaded;
    }
    ++VelkUser::Instance().nbBackGroundLoaded;
}

void Velkcup::hide3DObjects()
{
    hide(Obj);
    hide(ObjBackGround);
    std::ranges::for_each(ObjFace, hide);
}

void Velkcup::releaseObject()
{
    Obj.reset();
    Obj3Dloaded = false;
}

void Velkcup::releaseFaces()
{
    // Empties the slots but keeps their number.
    for (auto& face : ObjFace)
        face.reset();
    Obj3DFacesloaded = false;
}

void Velkcup::releaseBackground()
{
    // A background photo stays; whoever wants it gone clears `BackGroundTexture` as well.
    ObjBackGround.reset();
    BackGround3Dloaded = false;
}

void Velkcup::release3DObjects()
{
    releaseObject();
    releaseFaces();
    releaseBackground();
}

} // namespace velk
