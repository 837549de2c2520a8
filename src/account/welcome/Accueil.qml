import QtQuick
import velkcup.account
import velkcup.kit

WelcomePage {
    lines: [
        Label { objectName: "txtSponsor"; visible: offers.text !== ""; role: Label.Title; color: Surface.highlight; centred: true },
        Label { id: offers; objectName: "estRavi"; visible: text !== ""; color: Surface.muted; centred: true },
        Label { text: offers.text !== "" ? qsTrId("WelcomeTrophy3D") : qsTrId("WelcomeTrophyWaits"); role: Label.Heading; centred: true }
    ]
}
