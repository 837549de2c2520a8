import QtQuick

// Fades `target` in or out at a steady pace, given in opacity a frame at 60 frames a second, so that a fade
// which turns back takes only the way that is left.
NumberAnimation {
    id: fade

    property real risePerFrame: 0.02
    property real fallPerFrame: 0.02
    // A falling opacity that goes under it drops to 0 at once.
    property real cutOff: 0
    readonly property bool falling: to < 1

    function run(shown: bool) {
        stop();
        to = shown ? 1 : cutOff;
        duration = Math.abs(to - target.opacity) / (shown ? risePerFrame : fallPerFrame) * 1000 / 60;
        start();
    }

    property: "opacity"
    onFinished: if (falling) target.opacity = 0
}
