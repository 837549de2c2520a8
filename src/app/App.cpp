#include "app/App.h"

#include "frame/core/VelkLocalizationManager.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkStyleManager.h"
#include "frame/filter/VelkClickImageCategorie.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkUser.h"
#include "kit/base/AppLogo.h"
#include "platform/device/AppLifeCycle.h"
#include "platform/device/Preferences.h"
#include "platform/device/SystemInfo.h"
#include "platform/http/Client.h"
#include "platform/scene/Scenes.h"
#include "platform/view3d/DriverWarmup.h"
#include "platform/world/Typefaces.h"

#include <QIcon>
#include <QPixmap>
#include <QQmlComponent>
#include <QScreen>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace velk {
namespace {

const QUrl windowUrl("qrc:/qt/qml/velkcup/app/AppWindow.qml");

/// Left to itself, glibc learns to keep picture-sized blocks on its heaps, which every new trophy then
/// fragments a little more.
void returnLargeBlocksToTheSystem()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

/// What the first frame need not wait for: the start's preferences, written once and held until then, and
/// the window's icon.
void finishAfterFirstFrame(QQuickWindow& window)
{
    QObject::connect(&service<AppLifeCycle>(), &AppLifeCycle::paused, &window,
                     [] { service<Preferences>().save(); });
    const auto finish = [&window] {
        service<Preferences>().save();
        // From a picture: an icon made from the file's name would load the icon plugin too.
        window.setIcon(QIcon(QPixmap::fromImage(appLogo(256))));
    };
    // Behind what else waits for the first frame, which neither the disk nor the icon hold up.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&window, finish] { QTimer::singleShot(0, &window, finish); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

/// The list stands still once its pictures are in and nothing is downloading: the driver then prepares for
/// the first trophy.
void warmDriverAtTheList(QQuickWindow& window)
{
    new view3d::DriverWarmup(window, [] {
        const VelkUser* user = existingService<VelkUser>();
        const http::Client* client = existingService<http::Client>();
        return user && user->isCollectionComplete() && client && client->inFlight() == 0;
    });
}

} // namespace

App::App(const QString& firstScene, QSize size)
{
    m_engine->addImportPath("qrc:/qt/qml");
    // The window's file and the first scene's compile beside the main thread while it sets up.
    const QQmlComponent windowFile(m_engine.get(), windowUrl, QQmlComponent::Asynchronous);
    scenes().prepare(firstScene, *m_engine);
    returnLargeBlocksToTheSystem();
    installFonts();
    service<Preferences>().hold();
    VelkParameters::Start();
    VelkStyleManager::Instance();
    VelkConnectionManager::Instance();
    QObject::connect(&VelkLocalizationManager::Instance(), &VelkLocalizationManager::languageChanged,
                     m_engine.get(), &QQmlEngine::retranslate);
    QObject::connect(&VelkLocalizationManager::Instance(), &VelkLocalizationManager::languageChanged,
                     &VelkClickImageCategorie::relabel);
    // The collection's made-up texts are worded anew before the screens show them again.
    QObject::connect(&VelkLocalizationManager::Instance(), &VelkLocalizationManager::languageChanged, [] {
        for (const VelkEventPtr& result : VelkUser::Instance().EventList)
            result->reword();
    });
    QObject::connect(&VelkLocalizationManager::Instance(), &VelkLocalizationManager::languageChanged,
                     &scenes(), &Scenes::retranslate);
    openWindow(size);
    finishAfterFirstFrame(*m_window);
    warmDriverAtTheList(*m_window);
    scenes().load(firstScene);
}

App::~App()
{
    service<Preferences>().save();
    scenes().closeAll();
    m_window.reset();
    m_engine.reset();
    resetServices();
}

void App::openWindow(QSize size)
{
    QQmlComponent component(m_engine.get(), windowUrl);
    m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
    if (!m_window)
        qFatal("Cannot open the window: %s", qPrintable(component.errorString()));
    scenes().setStage(m_window->property("stage").value<QQuickItem*>());

    for (const auto resized : {&QWindow::widthChanged, &QWindow::heightChanged})
        QObject::connect(m_window.get(), resized, [this] { measureScreen(); });
    m_window->resize(size);
    measureScreen();
    m_window->show();
}

void App::measureScreen() const
{
    const qreal ratio = m_window->devicePixelRatio();
    service<SystemInfo>().setScreen(m_window->size() * ratio,
                                    m_window->screen()->physicalDotsPerInch() * ratio);
}

} // namespace velk
