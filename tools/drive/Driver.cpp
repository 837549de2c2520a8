/*
 * Runs the app in this process and waits on its state. launch provides the played devices and
 * creates the App; the other methods then look items up, act and settle, which draws frames until
 * no scene change is pending. Waiting always runs an event loop, so the app goes on meanwhile, and
 * waitUntil turns a wait that lasts too long into a DriveError. Things done to the app are
 * bracketed by an Action and announced through acting.
 */
#include "drive/Driver.h"

#include "drive/PlayedDevices.h"
#include "drive/Reach.h"
#include "frame/core/VelkLocalizationManager.h"
#include "frame/core/VelkParameters.h"
#include "platform/async/Worker.h"
#include "platform/device/AppLifeCycle.h"
#include "platform/device/DataFolder.h"
#include "platform/http/Client.h"
#include "platform/scene/ItemSearch.h"
#include "platform/scene/Scenes.h"

#include <QJsonObject>
#include <QPointingDevice>
#include <QTest>

namespace velk::drive {
namespace {

// The cast is by reference, so it throws std::bad_cast if options.prepare has provided a device of
// another kind.
template <class Played, class Device>
Played& played()
{
    return dynamic_cast<Played&>(service<Device>());
}

/// Where the item is laid out, leaving out its own turning and scaling, which animate by themselves: a
/// spinner's turning is no change of what the screen offers.
QRectF laidOut(const QQuickItem* item)
{
    const QQuickItem* parent = item->parentItem();
    return parent ? parent->mapRectToScene(QRectF(item->position(), item->size())) : windowRect(item);
}

QJsonObject describe(const QQuickItem* item)
{
    const QRect place = laidOut(item).toRect();
    QJsonObject entry{{"name", item->objectName()},
                      {"rect", QJsonArray{place.x(), place.y(), place.width(), place.height()}}};
    if (const QString text = ownText(item); !text.isEmpty())
        entry.insert("text", text);
    return entry;
}

} // namespace

Driver::Driver() : m_touchScreen(QTest::createTouchDevice()) {}

// Defined here because the header only declares QPointingDevice, and deleting m_touchScreen needs
// the complete type.
Driver::~Driver() = default;

Driver::Action::Action(Driver& driver) : m_driver(driver)
{
    // Only the outermost action counts: type runs tap, press and typeKeys inside its own, and
    // beforeAction runs once for them all. The count rises last, so a beforeAction that throws
    // leaves it balanced, as no destructor follows.
    if (driver.m_acting == 0) {
        driver.m_acted = false;
        if (driver.options.beforeAction)
            driver.options.beforeAction();
    }
    ++driver.m_acting;
}

void Driver::acting(Trail::Step step)
{
    m_trail.took(step);
    // The trail gets every step, onAction only the first in an action. That needs a living Action:
    // it is what resets m_acted.
    if (!std::exchange(m_acted, true) && options.onAction)
        options.onAction();
}

void Driver::launch()
{
    quit();
    // The services must be in place before the App is made. New devices at each launch also empty
    // the lists of shared files and opened links. prepare comes after them, so it can replace any.
    provide<DataFolder>(std::make_shared<DataFolder>(options.dataFolder));
    provide<Gallery>(std::make_shared<PlayedGallery>());
    provide<ShareSheet>(std::make_shared<PlayedShareSheet>());
    provide<Browser>(std::make_shared<PlayedBrowser>());
    provide<LocationService>(std::make_shared<PlayedLocation>());
    VelkParameters::overrideServer(options.apiUrl);
    if (options.prepare)
        options.prepare();
    // Taken out of the options, so the language is set by the first launch only; a restart shows
    // what the app has stored.
    if (const QString locale = std::exchange(options.locale, {}); !locale.isEmpty())
        VelkLocalizationManager::Instance().SetLanguage(locale);

    m_app = std::make_unique<App>(options.firstScene, options.size);
    m_trail.started(options.firstScene);
    waitUntil("the window", [this] { return window().isExposed(); });
    window().requestActivate();
    waitUntil("the keyboard focus", [this] { return window().isActive(); });
    // The first scene is made over several frames.
    settle();
}

void Driver::quit()
{
    m_app.reset();
}

void Driver::wait(const QString& scene)
{
    waitUntil("the scene " + scene, [&] { return scenes().isLoaded(scene) && !scenes().changesPending(); });
}

QStringList Driver::openScenes()
{
    settle();
    return scenes().names();
}

void Driver::open(const QString& scene)
{
    const Action action(*this);
    acting(Trail::Jump);
    scenes().load(scene);
    wait(scene);
}

void Driver::add(const QString& scene)
{
    const Action action(*this);
    acting(Trail::Jump);
    scenes().add(scene);
    wait(scene);
}

QString Driver::text(const QString& name)
{
    const QQuickItem* found = item(name);
    // Null means that the item has no text of its own, and its labels are gathered instead. A text
    // that is merely empty is returned as it is.
    if (const QString own = ownText(found); !own.isNull())
        return own;
    const auto isLabel = [](const QQuickItem* child) {
        return child->property("role").isValid() && !ownText(child).isEmpty();
    };
    QStringList texts;
    for (const QQuickItem* label : findItems(found, isLabel, Look::Shown))
        texts << ownText(label);
    return texts.join(" | ");
}

bool Driver::shown(const QString& name)
{
    settle();
    return lookFor(name) != nullptr;
}

QQuickItem* Driver::item(const QString& name)
{
    QQuickItem* found = nullptr;
    // Searched anew in each round, since settling may replace the items of a scene.
    waitUntil(name + " to show", [&] {
        settle();
        return (found = lookFor(name)) != nullptr;
    });
    return found;
}

QJsonArray Driver::tree()
{
    settle();
    const auto isNamed = [](const QQuickItem* item) { return !item->objectName().isEmpty(); };
    QJsonArray objects;
    for (const QQuickItem* root : scenes().rootsFromTop()) {
        for (const QQuickItem* item : findItems(root, isNamed, Look::Shown))
            objects.append(describe(item));
    }
    return objects;
}

void Driver::pick(const QString& file)
{
    played<PlayedGallery, Gallery>().pick(file);
}

QStringList Driver::sharedFiles() const
{
    return played<PlayedShareSheet, ShareSheet>().files;
}

QStringList Driver::openedLinks() const
{
    return played<PlayedBrowser, Browser>().links;
}

void Driver::resume()
{
    // No frame is awaited between the two signals, so the app is paused and resumed in one go.
    const Action action(*this);
    acting();
    Q_EMIT service<AppLifeCycle>().paused();
    Q_EMIT service<AppLifeCycle>().resumed();
}

void Driver::sleep(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(qRound(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void Driver::idle()
{
    const auto quiet = [] {
        return service<http::Client>().inFlight() == 0 && workOffMainThread() == 0 &&
               !scenes().changesPending();
    };
    // One reply often leads to the next request, so the quiet must last across a frame.
    waitUntil("the requests to end", [&] { return quiet() && (settle(), quiet()); });
}

void Driver::waitUntil(const QString& what, const std::function<bool()>& condition)
{
    // The condition is tested before the deadline, so one that holds at last succeeds even when
    // time is up. Waits nest, as when reach calls item, and each has the full patience.
    for (const QDeadlineTimer deadline(options.patience); !condition(); sleep(0.004)) {
        if (deadline.hasExpired())
            throw DriveError(
                QString("waited in vain for %1 (open: %2)").arg(what, scenes().names().join(' ')));
    }
}

QImage Driver::screenshot()
{
    // Lets entrances finish.
    sleep(0.25);
    return window().grabWindow();
}

void Driver::shot(const QString& file)
{
    if (!screenshot().save(file))
        throw DriveError("cannot write " + file);
}

/// Layouts place their items just before a frame is drawn.
void awaitFrame(QQuickWindow& window, int patience)
{
    QEventLoop loop;
    // Queued, so that the loop ends only after the handler that emits the signal, and the layouts
    // that follow in it, are through.
    QObject::connect(&window, &QQuickWindow::afterAnimating, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer::singleShot(patience, &loop, &QEventLoop::quit);
    // An idle window draws no frame unless asked; the timer above ends the wait if none comes.
    window.update();
    loop.exec();
}

void Driver::settle()
{
    do
        drawFrame();
    while (scenes().changesPending());
}

} // namespace velk::drive
