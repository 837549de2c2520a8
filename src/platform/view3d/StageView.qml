import QtQuick
import QtQuick3D

// Laid by its stage on the part of the parent that it draws.
View3D {
    // How many of the window's pixels fall on one of the parent's: drawn at that size, then scaled back, the
    // picture is laid on the window pixel for pixel however the tree above is scaled.
    property real magnification: 1

    scale: 1 / magnification
    transformOrigin: Item.TopLeft
    camera: CustomCamera {}
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.High
    }
}
