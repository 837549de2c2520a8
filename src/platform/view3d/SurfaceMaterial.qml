import QtQuick
import QtQuick3D

// What lit and unlit materials share. Our shaders do all the lighting, and give premultiplied sRGB.
CustomMaterial {
    id: material

    // A material's properties are its shader's uniforms, except those of type var.
    required property var look

    property vector4d baseColor: look.color
    property vector4d underlay: look.underlay
    property real alphaCutoff: look.alphaCutoff
    property bool blended: look.blended
    property TextureInput baseMap: TextureInput { texture: material.look.texture }

    shadingMode: CustomMaterial.Unshaded
    cullMode: look.doubleSided ? Material.NoCulling
            : look.mirrored ? Material.FrontFaceCulling : Material.BackFaceCulling
    sourceBlend: blended ? CustomMaterial.One : CustomMaterial.NoBlend
    destinationBlend: blended ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
}
