import QtQuick
import velkcup.kit

// The shades that keep the texts of a stage readable over a photo: from the top edge down past the caption's
// last line, along the foot where the controls are, and under the loading error.
Item {
    id: shades

    property Item caption
    property Item error
    // The height of the controls at the foot.
    property int foot: 104

    component Band: Shade {
        x: -feather
        width: parent.width + 2 * feather
        feather: 72
        ink: Surface.muted
    }

    anchors.fill: parent

    // The texts over them may be in any of the stage's colours.
    Band { y: -feather; height: shades.caption ? shades.caption.y + shades.caption.height + Theme.small + 2 * feather : 0 }
    Band { y: shades.height - shades.foot - feather; height: shades.foot + 2 * feather }
    Shade {
        visible: shades.error !== null && shades.error.visible
        x: shades.error ? shades.error.x - Theme.large - feather : 0
        y: shades.error ? shades.error.y - Theme.large - feather : 0
        width: shades.error ? shades.error.width + 2 * (Theme.large + feather) : 0
        height: shades.error ? shades.error.height + 2 * (Theme.large + feather) : 0
        ink: Surface.muted
    }
}
