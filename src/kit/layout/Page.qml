import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A full screen: header, `content` (a column that takes the room left), and a `footer` that stays at the foot.
// Direct children, such as popups, lie over all of it. Light unless it says `Surface.dark: true`.
Scene {
    property alias header: header
    property alias title: header.title
    property alias subtitle: header.subtitle
    property alias leading: header.leading
    property alias actions: header.actions
    property alias content: content.data
    property alias footer: footer.data
    property alias color: ground.color

    Rectangle { id: ground; anchors.fill: parent; z: -2; color: Surface.ground }

    Header { id: header; width: parent.width }

    ColumnLayout {
        id: content
        anchors.top: header.visible ? header.bottom : parent.top
        anchors.bottom: foot.top
        width: parent.width
        spacing: 0
    }

    Item {
        id: foot
        anchors.bottom: parent.bottom
        width: parent.width
        height: footer.visibleChildren.length > 0 ? footer.implicitHeight + Theme.medium + Theme.large : 0

        Divider { width: parent.width; visible: foot.height > 0 }
        ColumnLayout {
            id: footer
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.medium
            width: Math.min(parent.width, Theme.readableWidth) - 2 * Theme.margin
            spacing: Theme.small
        }
    }
}
