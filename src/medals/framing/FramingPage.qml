import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.medals
import velkcup.trophy

Page {
    id: page

    required property FramingScreen controller

    Surface.dark: true
    title: controller.title
    leading: BackButton { available: !next.busy; onClicked: page.controller.quitterPhotoCadrage() }
    actions: IconButton {
        objectName: "LoadPhoto"
        visible: !picture.empty
        available: !next.busy
        glyph: "photo_library"
        text: qsTrId("FramingPick")
        onClicked: page.controller.LoadPhoto()
    }

    content: Item {
        id: stage
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true

        Item {
            id: frame

            readonly property real radius: page.controller.round ? width / 2 : 0

            objectName: "PanelCentraltest"
            anchors.centerIn: parent
            visible: !picture.empty
            width: Math.max(0, Math.min(stage.width - 2 * Theme.huge, (stage.height - 2 * Theme.huge) * page.controller.aspect))
            height: width / page.controller.aspect

            // Painted once at a fixed size; gestures only transform it.
            Picture {
                id: picture

                readonly property rect place: page.controller.placement
                readonly property real side: 1400 / Screen.devicePixelRatio
                readonly property real longest: Math.max(1, place.width, place.height)

                objectName: "ProfilImageCadrage"
                x: place.x
                y: place.y
                width: Math.max(1, Math.round(side * place.width / longest))
                height: Math.max(1, Math.round(side * place.height / longest))
                crop: true
                transform: Scale { xScale: picture.place.width / picture.width; yScale: picture.place.height / picture.height }
            }
            // The veil around the window is one very wide border.
            Rectangle {
                anchors.fill: parent
                anchors.margins: -border.width
                radius: page.controller.round ? width / 2 : 0
                color: Theme.clear
                border.color: Theme.dimmer
                border.width: Math.max(stage.width, stage.height)
            }
            Rectangle { anchors.fill: parent; radius: frame.radius; color: Theme.clear; border.color: Surface.text; border.width: 1.5 }
            // Square even around a round window, since the corners must be over the picture too.
            Rectangle {
                objectName: "CadrageRedRectError"
                anchors.fill: parent
                visible: false
                color: Theme.clear
                border.color: Theme.danger
                border.width: 3
            }
        }
        TouchSurface {
            anchors.fill: parent
            enabled: !picture.empty
            onMoved: travel => page.controller.pan(travel)
            onTwoFingersMoved: (before, now) => page.controller.zoom(now.length() - before.length())
            onLifted: page.controller.photoCadree()
            onWheelPinched: spread => {
                page.controller.zoom(spread);
                page.controller.photoCadree();
            }
        }
        EmptyState {
            objectName: "NoPicture"
            anchors.centerIn: parent
            width: Math.min(parent.width, Theme.readableWidth) - 2 * Theme.huge
            visible: picture.empty
            glyph: "add_photo_alternate"
            title: qsTrId("FramingEmpty")
            text: page.controller.pngOnly ? qsTrId("FramingEmptyAdvicePng") : qsTrId("FramingEmptyAdviceJpg")
        }
    }
    footer: [
        Label { visible: !picture.empty; role: Label.Caption; centred: true; text: qsTrId("FramingAdvice") },
        BusyButton {
            id: next
            visible: !picture.empty
            buttonName: "NewSuivantButton"
            text: qsTrId("FramingUse")
            onClicked: page.controller.NewSuivantButton()
        },
        Button {
            objectName: "PickPhoto"
            visible: picture.empty
            glyph: "photo_library"
            text: qsTrId("FramingPick")
            onClicked: page.controller.LoadPhoto()
        }
    ]

    Binding { target: page.controller; property: "windowSize"; value: Qt.size(frame.width, frame.height) }

    FailurePopup {
        objectName: "blocErreurCadrage"
        glyph: "crop"
        title: qsTrId("FramingError")
        text: qsTrId("FramingErrorAdvice")
        onClosed: page.controller.hideErreurCadrage()
    }
    FailurePopup {
        objectName: "blocImageIllisible"
        glyph: "broken_image"
        title: qsTrId("FramingUnreadable")
        text: page.controller.pngOnly ? qsTrId("FramingUnreadableAdvicePng") : qsTrId("FramingUnreadableAdviceJpg")
        onClosed: page.controller.hideImageIllisible()
    }
    FailurePopup {
        objectName: "PictureNotSent"
        refusedText: qsTrId("FramingNotSentAdvice")
        onClosed: page.controller.hidePictureNotSent()
    }
}
