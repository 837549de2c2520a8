pragma Singleton
import QtQuick
import velkcup.kit

// The one spacing and type scale. Colours that depend on the surface (text, card, line...) are in Surface.
QtObject {
    readonly property var colours: Style.colours
    readonly property color accent: colours.Accent
    readonly property color accentLight: colours.AccentLight
    readonly property color accentDeep: colours.AccentDeep
    readonly property color accentSoft: colours.AccentSoft
    readonly property color accentInk: colours.OnAccent
    readonly property color danger: colours.Danger
    readonly property color dangerSoft: colours.DangerSoft
    readonly property color success: colours.Success
    readonly property color successSoft: colours.SuccessSoft
    readonly property color statusInk: colours.OnStatus
    readonly property color dimmer: colours.Dimmer
    readonly property color black: colours.Black
    readonly property color white: colours.White
    readonly property color clear: colours.Clear
    readonly property color gold: colours.Gold
    readonly property color silver: colours.Silver
    readonly property color bronze: colours.Bronze
    readonly property color parchment: colours.Parchment
    readonly property color stageGlow: colours.StageGlow

    readonly property int tiny: 4
    readonly property int small: 8
    readonly property int medium: 12
    readonly property int large: 16
    readonly property int wide: 24
    readonly property int huge: 32

    readonly property int margin: 20
    readonly property int radius: 14
    readonly property int largeRadius: 22
    readonly property int tapTarget: 44
    readonly property int controlHeight: 52
    readonly property int headerHeight: 60
    // Forms and popups stop growing here on a tablet.
    readonly property int readableWidth: 560

    readonly property string sans: "Inter"
    readonly property string serif: "Velkcup Serif"
    readonly property int displaySize: 32
    readonly property int titleSize: 22
    readonly property int headingSize: 17
    readonly property int bodySize: 15
    readonly property int captionSize: 13
    readonly property int overlineSize: 11

    readonly property int quick: 140
}
