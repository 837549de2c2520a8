import QtQuick
import QtQuick3D

Model {
    id: surface

    required property var look

    materials: SurfaceMaterial {
        property real metallic: look.metallic
        property real roughness: look.roughness
        property real normalScale: look.normalScale
        property bool glossMap: look.glossMap
        property bool mirrored: look.mirrored
        property vector4d emission: look.emission
        property vector3d lightColor: look.lightColor
        property TextureInput normalMap: TextureInput { texture: surface.look.normalMap }
        property TextureInput metalMap: TextureInput { texture: surface.look.metalMap }
        property TextureInput emissionMap: TextureInput { texture: surface.look.emissionMap }

        look: surface.look
        vertexShader: "lit.vert"
        fragmentShader: "lit.frag"
    }
}
