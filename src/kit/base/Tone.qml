import QtQuick
import velkcup.kit

// The pair of colours that says what something means.
Item {
    enum Kind { Accent, Success, Danger, Neutral }

    property int kind: Tone.Accent
    readonly property color fill: [Theme.accentSoft, Theme.successSoft, Theme.dangerSoft, Surface.wash][kind]
    readonly property color ink: [Surface.highlight, Theme.success, Surface.alert, Surface.muted][kind]

    visible: false
}
