import QtQuick
import velkcup.kit

// An error mark, hidden until the controller shows it. Inside a field or a choice it also reddens the box.
Label {
    visible: false
    width: parent.width
    topPadding: 6
    role: Label.Caption
    color: Surface.alert
    Accessible.role: Accessible.AlertMessage
}
