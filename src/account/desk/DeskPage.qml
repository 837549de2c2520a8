import QtQuick
import velkcup.account
import velkcup.kit

// The frame of both desk screens, with the panels that they share.
Page {
    id: page

    required property DeskScreen desk

    subtitle: "Gorvane"

    BusyPopup { objectName: "loadingCircle"; title: qsTrId("Loading") }
    FailurePopup {
        objectName: "panelRegisterKO"
        title: qsTrId("DeskNotSaved")
        refusedText: qsTrId("DeskNotSavedAdvice")
        onClosed: page.desk.hideBlocs()
    }
    MessagePopup {
        objectName: "panelEpreuveManquante"
        glyph: "flag"
        title: qsTrId("DeskRaceMissing")
        onClosed: page.desk.hideBlocs()
    }
}
