import QtQuick
import QtQuick.Layouts
import velkcup.kit

// The bar at the top of a page: `leading` icons, a title, and `actions`.
Rectangle {
    property alias title: title.text
    property alias subtitle: subtitle.text
    property alias titleName: title.objectName
    property alias subtitleName: subtitle.objectName
    property alias leading: leading.data
    property alias actions: actions.data
    // For a page shell's own icon, after those of the page.
    property alias trailing: trailing.data

    implicitHeight: Theme.headerHeight
    color: Surface.ground
    Surface.dark: true

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.small
        anchors.rightMargin: Theme.small
        spacing: Theme.tiny

        Row { id: leading }
        ColumnLayout {
            Layout.leftMargin: leading.width > 0 ? 0 : Theme.small
            spacing: 1

            // A subtitle alone takes the title's place rather than hanging under an empty line.
            Label {
                id: title
                objectName: "Title"
                visible: text !== "" || subtitle.text === ""
                role: Label.Heading
                // On a narrow screen, a long title or subtitle takes a second line rather than lose its end.
                lines: subtitle.visible ? 1 : 2
                Accessible.role: Accessible.Heading
            }
            Label {
                id: subtitle
                objectName: "Subtitle"
                visible: text !== ""
                role: title.visible ? Label.Caption : Label.Heading
                lines: 2
            }
        }
        Row {
            Row { id: actions }
            Row { id: trailing }
        }
    }
}
