import QtQuick
import QtQuick3D

View3D {
    anchors.fill: parent
    camera: PerspectiveCamera {}
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.High
    }
}
