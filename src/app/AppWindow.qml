import QtQuick
import velkcup.app
import velkcup.kit

Window {
    id: window

    readonly property alias stage: stage

    title: "Velkcup"
    minimumWidth: 320
    minimumHeight: 568
    color: Theme.colours.StageGround

    // Scenes are laid out for 414 x 736 and grow with a larger window. They never shrink below it, since
    // text and tap targets would fall under what can be read and touched: a smaller window reflows them.
    FocusScope {
        id: stage
        width: window.width / scale
        height: window.height / scale
        scale: Math.max(1, Math.min(window.width / 414, window.height / 736))
        transformOrigin: Item.TopLeft
        focus: true
        Keys.onBackPressed: BackKey.press()
        Keys.onEscapePressed: BackKey.press()
    }
}
