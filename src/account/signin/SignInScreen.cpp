/*
 * Signs a person in for the e-mail screens, showing the circle from the request on and one failure
 * box at the end. The e-mail overload delegates to the general one, then stores the address once
 * that succeeds, so a refused address is not remembered.
 */
#include "account/signin/SignInScreen.h"

#include "account/state/SignIn.h"
#include "backend/signin/VelkConnectionAPIClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Preferences.h"

namespace velk {

SignInScreen::SignInScreen()
{
    // The sequence after signing in ends so only on a refusal: a lost connection has its overlay.
    connect(&VelkUser::Instance(), &VelkUser::signInFailed, this, [this] { showFailure("refused"); });
}

Promise<VelkConnectionResponse> SignInScreen::signIn(const Promise<VelkConnectionResponse>& request)
{
    loadingCircle.show();
    return signInAfter(request, VelkParameters::instance()->FirstScenePreference);
}

Promise<VelkConnectionResponse> SignInScreen::signIn(const QString& email, const QString& password)
{
    VelkUser& user = VelkUser::Instance();
    user.email = email;
    return signIn(VelkConnectionAPIClient::Instance().LoginWithEmailPassword(email, password))
        .then(&user, [email](const auto&) {
            service<Preferences>().setText(VelkParameters::LastValidEmail, email);
        });
}

void SignInScreen::showFailure(const QString& cause)
{
    loadingCircle.hide();
    // The qualifier is needed: inside the class, the member of the same name hides the free
    // function.
    velk::showFailure(NoConnexionDialogBox, cause);
}

} // namespace velk
