#pragma once

#include "backend/signin/SignInRecords.h"
#include "platform/scene/Screen.h"

namespace velk {

/// What the e-mail screens share: they stay busy from their request until the collection opens, and show one
/// box when any step of that fails.
class SignInScreen : public Screen {
    Q_OBJECT

public:
    SignInScreen();

protected:
    /// True when the text is longer than `LenghtString`.
    static bool IsValidLenght(const QString& InputString, int LenghtString)
    {
        return InputString.size() > LenghtString;
    }

    /// Signs in when `request` is accepted, and opens the user's first view.
    Promise<VelkConnectionResponse> signIn(const Promise<VelkConnectionResponse>& request);
    /// The same by e-mail and password; the address is then remembered for the next time.
    Promise<VelkConnectionResponse> signIn(const QString& email, const QString& password);
    void showFailure(const QString& cause);

    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Object NoConnexionDialogBox{this, "NoConnexionDialogBox"};
};

} // namespace velk
