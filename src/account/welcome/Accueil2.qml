import QtQuick
import velkcup.account
import velkcup.kit

WelcomePage {
    lines: [
        Label { objectName: "txtIntro"; color: Surface.muted; centred: true },
        Label { objectName: "EventName"; role: Label.Title; color: Surface.highlight; centred: true }
    ]
}
