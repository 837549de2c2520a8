import QtQuick
import velkcup.account
import velkcup.kit

WelcomePage {
    lines: [
        Label { text: "Bienvenue sur la"; color: Surface.muted; centred: true },
        Label { text: "Gorvane"; role: Label.Title; color: Surface.highlight; centred: true }
    ]
}
