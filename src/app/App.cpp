#include "app/App.h"

#include "frame/core/VelkLocalizationManager.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkStyleManager.h"
#include "frame/state/VelkConnectionManager.h"
#include "kit/base/Fonts.h"
#include "platform/device/SystemInfo.h"
#include "platform/scene/Scenes.h"

#include <QIcon>
#include <QQmlComponent>
#include <QScreen>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace velk {
namespace {

/// Left to itself, glibc learns to keep picture-sized blocks on its heaps, which every new trophy then
/// fragments a little more.
void returnLargeBlocksToTheSystem()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

} // namespace

App::App(const QString& firstScene, QSize size)
{
    returnLargeBlocksToTheSystem();
    installFonts();
    VelkParameters::Start();
    VelkStyleManager::Instance();
    VelkConnectionManager::Instance();
    QObject::connect(&VelkLocalizationManager::Instance(), &VelkLocalizationManager::languageChanged,
                     m_engine.get(), &QQmlEngine::retranslate);
    openWindow(size);
    scenes().load(firstScene);
}

App::~App()
{
    scenes().closeAll();
    m_window.reset();
    m_engine.reset();
    resetServices();
}

void App::openWindow(QSize size)
{
    m_engine->addImportPath("qrc:/qt/qml");
    QQmlComponent component(m_engine.get(), QUrl("qrc:/qt/qml/velkcup/app/AppWindow.qml"));
    m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
    if (!m_window)
        qFatal("Cannot open the window: %s", qPrintable(component.errorString()));
    scenes().setStage(m_window->property("stage").value<QQuickItem*>());

    for (const auto resized : {&QWindow::widthChanged, &QWindow::heightChanged})
        QObject::connect(m_window.get(), resized, [this] { measureScreen(); });
    m_window->setIcon(QIcon(":/qt/qml/velkcup/kit/base/logo.svg"));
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
