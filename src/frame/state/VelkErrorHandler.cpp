/*
 * Sorts failures by whether the back end answered. An error status is logged, and a refused
 * sign-in also resets the user and returns to the start screen. With no answer, status 0, the
 * failed operation is remembered and the connection overlay opened, whose retry comes back here to
 * repeat it. The popup helpers draw the same line to choose what they show.
 */
#include "frame/state/VelkErrorHandler.h"

#include "backend/call/DownloadGate.h"
#include "backend/call/VelkConnectionException.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "platform/scene/Scenes.h"

namespace velk {

void VelkErrorHandler::HandleError(const Failure& error, const QObject* originScript,
                                   const QString& originMethod, Operation repeat)
{
    // Other kinds of failure end here without a log line; only a popup of the caller can tell of
    // them.
    const auto* exception = error.as<VelkConnectionException>();
    if (!exception)
        return;
    log::error(error.message());

    VelkUser& user = VelkUser::Instance();
    if (exception->Status != 0) {
        user.ErrorOccured = true;
        if (exception->OriginType == VelkConnectionException::SignInClient) {
            user.resetUser();
            scenes().load(VelkParameters::DEMARRAGE);
        }
        return;
    }
    // The request that wanted the token is about to fail the same way, and its retry refreshes too.
    if (originMethod == "AccessToken")
        return;

    user.ErrorOccured = true;
    OriginScript = originScript;
    OriginMethod = originMethod;
    m_repeat = std::move(repeat);
    // Read before the overlay is added, so that it names the scene underneath, which decides how
    // RetryScene goes about it.
    SceneName = scenes().active();
    ErrorMessage = error.message();
    scenes().add(VelkParameters::NO_CONNEXION);
}

void VelkErrorHandler::RetryScene(const QString& activeScene)
{
    VelkUser::Instance().ErrorOccured = false;
    service<DownloadGate>().forceFree();
    // On the start screen the whole sign-in sequence runs again, rather than the remembered
    // operation.
    if (activeScene == VelkParameters::DEMARRAGE)
        VelkUser::Instance().GetUserInfoSequence(VelkParameters::Start().FirstScenePreference);
    else
        Retry();
}

void VelkErrorHandler::Retry()
{
    VelkUser::Instance().ErrorOccured = false;
    // Copied, since an attempt that fails at once replaces what is remembered.
    if (const Operation repeat = m_repeat; repeat && OriginScript)
        repeat();
    else
        log::error("VelkErrorHandler error | original method couldn't be retrieved, method name : " +
                   OriginMethod);
}

void reportFailure(const Failure& error, const QObject* origin, const QString& operation,
                   VelkErrorHandler::Operation repeat)
{
    VelkErrorHandler::Instance().HandleError(error, origin, operation, std::move(repeat));
}

bool isConnectionLost(const Failure& error)
{
    const auto* exception = error.as<VelkConnectionException>();
    return exception && exception->Status == 0;
}

QString failureCause(const Failure& error)
{
    // A NoAnswer counts as lost even where isConnectionLost says no. So showRefusal hides its
    // popup for status 0, but shows it with "lost" for such a NoAnswer and with "refused" for a
    // status such as 404.
    return isConnectionLost(error) || error.as<NoAnswer>() ? "lost" : "refused";
}

std::function<QString()> byCause(const Failure& error, const char* lostKey, const char* refusedKey)
{
    // The cause is settled now; the returned function only supplies the text.
    return translation(failureCause(error) == "lost" ? lostKey : refusedKey);
}

void showFailure(const ui::Object& popup, const QString& cause)
{
    popup.set("cause", cause);
    popup.show();
}

void showFailure(const ui::Object& popup, const Failure& error)
{
    showFailure(popup, failureCause(error));
}

void showRefusal(const ui::Object& popup, const Failure& error)
{
    // A lost connection, once reported, has the overlay to tell of it; hiding also clears a popup
    // left by an earlier attempt.
    if (isConnectionLost(error))
        popup.hide();
    else
        showFailure(popup, error);
}

} // namespace velk
