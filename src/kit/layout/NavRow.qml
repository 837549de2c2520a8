import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A row that leads somewhere: icon, `text`, `detail`, any `trailing` items and a chevron.
TappableCard {
    id: row

    property string glyph
    property alias tone: disc.tone
    property alias detail: texts.detail
    property alias detailName: texts.detailName
    property alias trailing: trailing.data
    property bool chevron: true

    leftPadding: glyph === "" ? Theme.large : Theme.medium

    contentItem: RowLayout {
        spacing: Theme.medium

        IconDisc { id: disc; visible: row.glyph !== ""; glyph: row.glyph }
        TitledText { id: texts; title: row.text }
        RowLayout { id: trailing; Layout.fillWidth: false; visible: children.length > 0; spacing: Theme.tiny }
        Icon { visible: row.chevron; glyph: "chevron_right"; color: Surface.muted }
    }
}
