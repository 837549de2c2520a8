import QtQuick

// Steps `target`'s opacity by a fixed amount on each frame drawn, so that a fade which turns back takes only
// the way that is left. It runs only while the opacity has somewhere to go.
FrameAnimation {
    id: fade

    required property Item target
    property real risePerFrame: 0.02
    property real fallPerFrame: 0.02
    // A falling opacity that goes under it drops to 0 at once.
    property real cutOff: 0
    property bool rising: true

    function run(shown: bool) {
        rising = shown;
        start();
    }

    onTriggered: {
        const next = rising ? Math.min(1, target.opacity + risePerFrame) : target.opacity - fallPerFrame;
        target.opacity = rising || next >= cutOff ? Math.max(0, next) : 0;
        if (target.opacity === (rising ? 1 : 0))
            stop();
    }
}
