/*
 * Completes a sign-up with the names and phone number typed here and the address and password that
 * the first step left in VelkUser. ButtonBack stores what start reads, so a user who goes back and
 * returns finds the same texts. The request from Register goes to signIn, which makes creating the
 * account and signing in one step.
 */
#include "account/signin/VelkUIInscription2.h"

#include "backend/registration/VelkInscriptionAPIClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"

namespace velk {

const SceneRegistration<VelkUIInscription2> scene(VelkParameters::INSCRIPTION_2,
                                                  "account/signin/Inscription2.qml");

void VelkUIInscription2::start()
{
    const VelkUser& user = VelkUser::Instance();
    RName.setText(user.nom);
    RSurname.setText(user.prenom);
    RPhone.setText(user.phoneNumberInscription);
}

// The phone number is optional: an empty one passes, and any other has to satisfy IsValidLenght
// with 9.
bool VelkUIInscription2::IsValidPhoneNumber(const QString& InputPhone)
{
    return InputPhone.isEmpty() || IsValidLenght(InputPhone, 9);
}

void VelkUIInscription2::ButtonRejoignez()
{
    // All three marks are set before the test, so one press shows every wrong field.
    RNameError.setShown(!IsValidLenght(RName.text(), 2));
    RSurnameError.setShown(!IsValidLenght(RSurname.text(), 1));
    RPhoneError.setShown(!IsValidPhoneNumber(RPhone.text()));
    if (RNameError.shown() || RSurnameError.shown() || RPhoneError.shown() || loadingCircle.shown())
        return;

    const VelkUser& user = VelkUser::Instance();
    // Register takes the first name before the last, the reverse of the order of the checks above.
    signIn(VelkInscriptionAPIClient::Instance().Register(RSurname.text(), RName.text(), user.email,
                                                         RPhone.text(), user.passwordInscription,
                                                         ResultCode.text()))
        .then(this, {}, [this](const Failure& error) {
            reportFailure(error, this, "ButtonRejoignez", [this] { ButtonRejoignez(); });
            showFailure(failureCause(error));
            log::info("inscription échouée");
        });
}

void VelkUIInscription2::ButtonBack()
{
    VelkUser& user = VelkUser::Instance();
    user.nom = RName.text();
    user.prenom = RSurname.text();
    user.phoneNumberInscription = RPhone.text();
    scenes().load(VelkParameters::INSCRIPTION_1);
}

} // namespace velk
