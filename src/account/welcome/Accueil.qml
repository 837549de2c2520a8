import QtQuick
import velkcup.account
import velkcup.kit

// The greetings are in French in every language, and so is the rest of their sentence.
WelcomePage {
    lines: [
        Label { objectName: "txtSponsor"; visible: offers.text !== ""; role: Label.Title; color: Surface.highlight; centred: true },
        Label { id: offers; objectName: "estRavi"; visible: text !== ""; color: Surface.muted; centred: true },
        Label { text: offers.text !== "" ? "votre trophée en 3D." : "votre trophée vous attend."; role: Label.Heading; centred: true }
    ]
}
