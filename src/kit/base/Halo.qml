import QtQuick
import velkcup.kit

// A soft shade hugging the glyphs and shapes of `source`, to lay under it over a picture or a backdrop: the
// ground that sets `ink` off best, just dense enough at their edges that `ink` reaches `ratio` over white or
// black, and fading out a few pixels away, so that what is behind still shows between the lines. It is drawn
// at half the screen's resolution, and again only when the source changes.
Item {
    id: halo

    required property Item source
    // Whether anything lies behind that the source needs setting off from.
    property bool needed: true
    // The weakest ink of the source, by default the one of its captions.
    property color ink: Surface.muted
    property real ratio: 4.5
    // How far past the glyphs it reaches, in pixels, and how far of that it keeps its full density.
    property real reach: 10
    property real core: 4

    // It shows and fades with the source, which it copies whatever their state.
    visible: needed && source.visible
    opacity: source.opacity
    // A texel past its reach, where it has faded out whole, and on even pixels, so that its half-resolution
    // texels fall where a whole screen's would.
    readonly property real margin: reach + 2
    x: 2 * Math.floor((source.x - margin) / 2)
    y: 2 * Math.floor((source.y - margin) / 2)
    width: 2 * Math.ceil((source.x + source.width + margin - x) / 2)
    height: 2 * Math.ceil((source.y + source.height + margin - y) / 2)
    layer.enabled: true
    layer.textureSize: Qt.size(Math.ceil(width / 2), Math.ceil(height / 2))
    layer.smooth: true

    // What a plate would need; the halo is as dense where the glyphs are.
    Shade { id: plate; visible: false; ink: halo.ink; ratio: halo.ratio }
    ShaderEffect {
        readonly property ShaderEffectSource mask: ShaderEffectSource {
            sourceItem: halo.source
            sourceRect: Qt.rect(halo.x - halo.source.x, halo.y - halo.source.y, halo.width, halo.height)
            textureSize: halo.layer.textureSize
        }
        readonly property color colour: plate.colour
        readonly property real density: plate.colour.a
        readonly property size texel: Qt.size(1 / mask.textureSize.width, 1 / mask.textureSize.height)
        readonly property real reach: halo.reach / 2
        readonly property real core: halo.core / 2

        anchors.fill: parent
        fragmentShader: "halo.frag.qsb"
    }
}
