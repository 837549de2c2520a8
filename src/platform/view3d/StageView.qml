import QtQuick
import QtQuick3D

View3D {
    // How many of the window's pixels fall on one of the parent's: drawn at that size, then scaled back, the
    // picture is laid on the window pixel for pixel however the tree above is scaled.
    property real magnification: 1

    width: parent.width * magnification
    height: parent.height * magnification
    scale: 1 / magnification
    transformOrigin: Item.TopLeft
    camera: PerspectiveCamera {}
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.High
    }
}
