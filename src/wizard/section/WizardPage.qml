import QtQuick
import velkcup.frame
import velkcup.kit

// A page of the wizard, with a back control and, in the public flow, the menu. Screens that the icon router
// knows give the names of their two icons.
Page {
    id: page

    property bool privateFlow: false
    property string menuName: "ImageMenu"
    property string privateBackName
    readonly property bool routesBack: privateFlow && privateBackName !== ""

    signal backClicked

    leading: [
        BackButton { visible: !page.routesBack; onClicked: page.backClicked() },
        RouterIcon { objectName: page.privateBackName; visible: page.routesBack; glyph: "arrow_back"; text: qsTrId("Back") }
    ]
    header.trailing: MenuIcon { objectName: page.menuName; visible: !page.privateFlow }
}
