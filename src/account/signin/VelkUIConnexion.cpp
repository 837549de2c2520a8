/*
 * Runs the plain sign-in form: it starts from the stored LastValidEmail, checks both fields, hands
 * them to signIn and deals with a failure. The success callback is empty, so what follows a
 * sign-in is left to signIn.
 */
#include "account/signin/VelkUIConnexion.h"

#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUIHelp.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"

namespace velk {

const SceneRegistration<VelkUIConnexion> scene("Connexion", "account/signin/Connexion.qml");

void VelkUIConnexion::start()
{
    REmail.setText(service<Preferences>().text(VelkParameters::LastValidEmail));
}

void VelkUIConnexion::ButtonConnexion()
{
    REmailError.setShown(!VelkUIHelp::IsValidEmail(REmail.text()));
    RPasswordError.setShown(!IsValidLenght(RPassword.text(), 0));
    if (REmailError.shown() || RPasswordError.shown() || loadingCircle.shown())
        return;

    signIn(REmail.text(), RPassword.text()).then(this, {}, [this](const Failure& error) {
        reportFailure(error, this, "ButtonConnexion", [this] { ButtonConnexion(); });
        // Must be read after reportFailure; when the flag is set, the circle goes away and no
        // failure message is opened here.
        if (VelkUser::Instance().ErrorOccured)
            return loadingCircle.hide();
        showFailure(failureCause(error));
        log::info("Connexion échouée");
    });
}

void VelkUIConnexion::ButtonBack()
{
    // Inscription1 fills its address field from this when it opens to sign in.
    VelkUser::Instance().email = REmail.text();
    scenes().load(VelkParameters::DEMARRAGE);
}

void VelkUIConnexion::ButtonMDP()
{
    scenes().load(VelkParameters::PASSWORD1);
}

} // namespace velk
