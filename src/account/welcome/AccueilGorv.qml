import QtQuick
import velkcup.account
import velkcup.kit

WelcomePage {
    lines: [
        Label { text: qsTrId("WelcomeGorvane"); color: Surface.muted; centred: true },
        Label { text: "Gorvane"; role: Label.Title; color: Surface.highlight; centred: true }
    ]
}
