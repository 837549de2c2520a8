import QtQuick
import velkcup.app
import velkcup.kit

Window {
    id: window

    readonly property alias stage: stage

    title: "Velkcup"
    minimumWidth: 280
    minimumHeight: 480
    color: Theme.colours.StageGround

    // Scenes are laid out for 414 x 736, and stretch along the side on which the window has room to spare.
    FocusScope {
        id: stage
        width: window.width / scale
        height: window.height / scale
        scale: Math.max(0.1, Math.min(window.width / 414, window.height / 736))
        transformOrigin: Item.TopLeft
        focus: true
        Keys.onBackPressed: BackKey.press()
        Keys.onEscapePressed: BackKey.press()
    }
}
