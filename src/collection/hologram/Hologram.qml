import QtQuick
import QtQuick.Layouts
import velkcup.collection
import velkcup.frame
import velkcup.kit
import velkcup.trophy
import velkcup.view3d

Scene {
    id: scene

    required property VelkUIHologram controller
    readonly property bool adjusting: !controller.HideSquare
    readonly property real side: Math.min(width, height - 280)

    // Each view stands on a side of the square, feet inwards, so that its reflection is upright.
    component View: Item {
        property alias name: view.objectName

        anchors.fill: parent

        WorldView { id: view; anchors.horizontalCenter: parent.horizontalCenter; width: parent.width * 0.4; height: width }
    }

    Surface.dark: true

    Rectangle { anchors.fill: parent; color: Theme.black }

    Item {
        anchors.centerIn: parent
        width: scene.side
        height: scene.side

        View { name: "topCam" }
        View { name: "rightCam"; rotation: 90 }
        View { name: "bottomCam"; rotation: 180 }
        View { name: "leftCam"; rotation: 270 }

        Rectangle {
            id: square
            objectName: "Square"
            anchors.centerIn: parent
            width: parent.width * 0.17
            height: width
            color: Theme.clear
            border.color: Surface.text

            Fade { id: fade; target: square }
            Connections {
                target: scene.controller
                function onHideSquareChanged() {
                    if (scene.adjusting)
                        square.opacity = 0.3;
                    fade.run(scene.adjusting);
                }
            }

            IconButton {
                objectName: "TapButton"
                anchors.fill: parent
                visible: scene.adjusting
                radius: 0
                glyph: "touch_app"
                text: qsTrId("HologramStart")
                onClicked: scene.controller.TapToHide()
            }
        }
    }

    Tappable {
        objectName: "top"
        anchors.fill: parent
        visible: !scene.adjusting
        text: qsTrId("HologramAdjust")
        onClicked: scene.controller.TapToShow()
    }

    Header {
        objectName: "PanelHautGauche"
        width: parent.width
        // Its OK goes only as the square has all but faded.
        visible: scene.adjusting || square.opacity >= 0.1
        color: Theme.clear
        title: scene.adjusting ? qsTrId("ViewerHologram") : ""
        titleName: "TxtTitre"
        // The back control comes back with the square, as faint as it is.
        leading: RouterIcon {
            objectName: "PanelRetourHologram"
            visible: scene.adjusting
            opacity: square.opacity
            glyph: "arrow_back"
            text: qsTrId("Back")
        }
        actions: Button {
            objectName: "ButtonOk"
            compact: true
            kind: Button.Quiet
            text: qsTrId("OK")
            onClicked: scene.controller.TapToHide()
        }
    }

    GridLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.wide
        width: Math.min(parent.width, Theme.readableWidth) - 2 * Theme.wide
        visible: scene.adjusting
        columns: 2
        columnSpacing: Theme.large

        Label { id: size; objectName: "TxtTaille"; Layout.fillWidth: false; text: qsTrId("HologramSize") }
        HologramSlider {
            objectName: "sliderDist"
            from: 1.2
            to: 0.45
            value: 0.6
            stepSize: 0.01
            Accessible.name: size.text
            onMoved: scene.controller.OnSliderDistChange()
        }
        Label { id: position; objectName: "TxtPosition"; Layout.fillWidth: false; text: qsTrId("HologramPosition") }
        HologramSlider {
            objectName: "sliderHeight"
            from: 0.2
            to: -0.2
            value: 0
            stepSize: 0.005
            Accessible.name: position.text
            onMoved: scene.controller.OnSliderHeightChange()
        }
    }

    InformationPanels {
        IconDisc { objectName: "CanvasExaminerRond"; visible: false; glyph: "zoom_in" }
    }
    Dimmer { objectName: "CanvasNoirOpacite"; visible: false; onClicked: scene.controller.hideNoirOpacite() }
    Popup {
        objectName: "CanvasPanelInfo"
        glyph: "view_in_ar"
        title: qsTrId("HologramWelcome")
        text: qsTrId("HologramHowTo")

        CheckBox {
            objectName: "NeverAgain"
            text: qsTrId("HologramNeverAgain")
            checkable: false
            checked: tick.visible
            onClicked: checked ? scene.controller.hideRondOrange() : scene.controller.showRondOrange()

            Item { id: tick; objectName: "CanvasRondOrange"; visible: false }
            Item { objectName: "CanvasRondGris" }
        }
        Button { objectName: "Close"; text: qsTrId("OK"); onClicked: scene.controller.hidePanelInfo() }
    }
}
