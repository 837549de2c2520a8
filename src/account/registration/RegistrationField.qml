import QtQuick
import velkcup.account
import velkcup.kit

// A text row of the registration form.
Field {
    id: field

    required property VelkUIUserRegistration form
    // The text comes from a pre-registration, and has not been edited since.
    property bool suggested: false
    property alias markName: mark.objectName
    property alias markText: mark.text
    // Where the suggestions go while this row is edited.
    readonly property alias slot: slot

    textColor: suggested ? Surface.highlight : Surface.text
    onEditingStarted: form.hideSelectedInput()
    onEditingEnded: {
        suggested = false;
        if (kind === Field.Name)
            text = form.asName(text);
        form.hideSelectedInput();
    }

    ErrorText { id: mark; text: qsTrId("RegistrationRequired") }
    Column { id: slot; width: parent.width }
}
