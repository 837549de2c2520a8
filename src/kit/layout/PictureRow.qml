import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A row that shows a small picture and leads to where it is chosen.
TappableCard {
    id: row

    property alias pictureName: picture.objectName
    property alias detail: texts.detail

    contentItem: RowLayout {
        spacing: Theme.medium

        Avatar { id: picture; radius: Theme.small; glyph: "wallpaper" }
        TitledText { id: texts; title: row.text }
        Icon { glyph: "chevron_right"; color: Surface.muted }
    }
}
