import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A row that leads somewhere: icon, `text`, `detail`, any `trailing` items and a chevron. Where the row is too
// narrow for its text beside the trailing items, they go beneath the text.
TappableCard {
    id: row

    property string glyph
    property alias tone: disc.tone
    property alias detail: texts.detail
    property alias detailName: texts.detailName
    property alias trailing: trailing.data
    property bool chevron: true
    // Decided once the row is laid out, outside of the layout's own pass, which a change of its cells would
    // start again.
    property bool stacked: false
    readonly property bool fits: !trailing.visible ||
        availableWidth - (disc.visible ? disc.implicitWidth + grid.columnSpacing : 0)
            - (chevron ? chevronIcon.implicitWidth + grid.columnSpacing : 0)
            - trailing.implicitWidth - grid.columnSpacing >= Math.min(texts.implicitWidth, 120)

    function restack() {
        stacked = !fits;
    }

    onFitsChanged: Qt.callLater(restack)
    Component.onCompleted: Qt.callLater(restack)
    leftPadding: glyph === "" ? Theme.large : Theme.medium

    contentItem: GridLayout {
        id: grid

        columnSpacing: Theme.medium
        rowSpacing: Theme.tiny

        IconDisc { id: disc; Layout.row: 0; Layout.column: 0; Layout.rowSpan: row.stacked ? 2 : 1; visible: row.glyph !== ""; glyph: row.glyph }
        TitledText { id: texts; Layout.row: 0; Layout.column: 1; title: row.text }
        RowLayout {
            id: trailing
            Layout.row: row.stacked ? 1 : 0
            Layout.column: row.stacked ? 1 : 2
            Layout.fillWidth: false
            visible: children.length > 0
            spacing: Theme.tiny
        }
        Icon { id: chevronIcon; Layout.row: 0; Layout.column: 3; Layout.rowSpan: row.stacked ? 2 : 1; visible: row.chevron; glyph: "chevron_right"; color: Surface.muted }
    }
}
