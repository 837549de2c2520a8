#pragma once

#include "frame/core/SingletonClass.h"
#include "platform/async/Failure.h"
#include "platform/scene/Handles.h"

#include <QPointer>

#include <functional>

namespace velk {

/// The one place where failed back-end calls are reported. A lost connection opens "NoConnexion", whose
/// button repeats the operation; a refused token refresh signs the user out; the rest is the caller's to
/// show.
class VelkErrorHandler : public SingletonClass<VelkErrorHandler> {
public:
    using Operation = std::function<void()>;

    /// `repeat` starts the operation named `originMethod` again; it is never run once `originScript` is gone.
    void HandleError(const Failure& error, const QObject* originScript, const QString& originMethod,
                     Operation repeat = {});
    void RetryScene(const QString& activeScene);
    void Retry();

    // The failure that last opened the overlay
    QString SceneName;
    QString ErrorMessage;

private:
    QPointer<const QObject> OriginScript;
    QString OriginMethod;
    Operation m_repeat;
};

/// Short for `VelkErrorHandler::Instance().HandleError(...)`.
void reportFailure(const Failure& error, const QObject* origin, const QString& operation,
                   VelkErrorHandler::Operation repeat = {});

/// No answer came, so that reporting this failure opens "NoConnexion".
bool isConnectionLost(const Failure& error);

/// What a user is told of a failure: "lost" when no answer came (whether or not reporting it opens
/// "NoConnexion"), "refused" when one came and declined (`is_success` false, or an error status).
QString failureCause(const Failure& error);
/// The translation of `lostKey` for a failure that got no answer, else that of `refusedKey`, as a
/// FailurePopup chooses; made anew each time it is called, so that a text composed of it follows a change
/// of language.
std::function<QString()> byCause(const Failure& error, const char* lostKey, const char* refusedKey);

/// Shows a FailurePopup, which then says whether the connection was lost or the back end refused.
void showFailure(const ui::Object& popup, const QString& cause);
void showFailure(const ui::Object& popup, const Failure& error);

/// The same for a failure that was reported: a lost connection has the overlay instead of the popup.
void showRefusal(const ui::Object& popup, const Failure& error);

} // namespace velk
