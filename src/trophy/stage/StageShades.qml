import QtQuick
import velkcup.kit

// The shades that keep the texts of a stage readable over a backdrop: from the top edge down past the caption's
// last line, up from the foot where the controls are, and under the loading error. Each is just dense enough for
// the ink over it, and fades out soon after its last line, so that the backdrop still reads as itself.
Item {
    id: shades

    property Item caption
    property Item error
    // The height of the controls at the foot, and the lightest of their inks.
    property int foot: 104
    property color footInk: Surface.text

    component Band: Shade {
        x: -feather
        width: parent.width + 2 * feather
        feather: 40
    }

    anchors.fill: parent

    // On the dark stage, the event's name in the highlight asks more than the white lines, large as it is; on a
    // light one it has a chip of its own. The icons beside the caption are in the surface's text colour.
    Band {
        y: -feather
        height: shades.caption ? shades.caption.y + shades.caption.height + Theme.small + 2 * feather : 0
        ink: Surface.dark ? Surface.highlight : shades.caption ? shades.caption.ink : Surface.text
        ratio: Surface.dark ? 3 : 4.5
    }
    Band { y: shades.height - shades.foot - feather; height: shades.foot + 2 * feather; ink: shades.footInk }
    Shade {
        visible: shades.error !== null && shades.error.visible
        x: shades.error ? shades.error.x - Theme.large - feather : 0
        y: shades.error ? shades.error.y - Theme.large - feather : 0
        width: shades.error ? shades.error.width + 2 * (Theme.large + feather) : 0
        height: shades.error ? shades.error.height + 2 * (Theme.large + feather) : 0
        ink: Surface.muted
    }
}
