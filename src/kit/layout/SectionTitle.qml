import QtQuick
import QtQuick.Layouts
import velkcup.kit

Label {
    Layout.topMargin: Theme.small
    Layout.bottomMargin: -Theme.tiny
    role: Label.Overline
    Accessible.role: Accessible.Heading
}
