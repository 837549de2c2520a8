import QtQuick
import QtQuick3D

View3D {
    id: view

    // How many of the window's pixels fall on one of the parent's: drawn at that size, then scaled back, the
    // picture is laid on the window pixel for pixel however the tree above is scaled.
    property real magnification: 1
    // Another view of the same size, whose last picture fills this one's background. It is laid in here
    // rather than on the window, which would cost a second layer over the whole window at every frame.
    property View3D underlay: null
    // The item whose place the view fills: its parent, unless that hides it.
    property Item frame: parent

    width: frame.width * magnification
    height: frame.height * magnification
    scale: 1 / magnification
    transformOrigin: Item.TopLeft

    camera: PerspectiveCamera {
        // Drawn last of the opaque surfaces, so that those in front of it spare it their pixels.
        Model {
            z: -50
            visible: view.underlay !== null
            source: "#Rectangle"
            materials: CustomMaterial {
                property TextureInput picture: TextureInput {
                    texture: Texture {
                        sourceItem: view.underlay
                        minFilter: Texture.Nearest
                        magFilter: Texture.Nearest
                    }
                }

                shadingMode: CustomMaterial.Unshaded
                vertexShader: "underlay.vert"
                fragmentShader: "underlay.frag"
            }
        }
    }
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.High
    }
}
