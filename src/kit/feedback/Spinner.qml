import QtQuick
import QtQuick.Layouts

Item {
    id: spinner

    property int size: 36

    Layout.alignment: Qt.AlignCenter
    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTrId("Loading")

    Image {
        objectName: "Progress"
        anchors.centerIn: parent
        width: spinner.size
        height: spinner.size
        source: "spinner.svg"
        sourceSize.width: spinner.size * 2
        sourceSize.height: spinner.size * 2

        // 200 degrees a second, turned by the thread that draws: an animation of the main thread would have it
        // wait for each frame to be drawn, for as long as anything loads.
        RotationAnimator on rotation { from: 0; to: 360; duration: 1800; loops: Animation.Infinite; running: spinner.visible }
    }
}
