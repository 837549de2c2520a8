import QtQuick3D

Texture {
    // In the order of world::Material::Wrap.
    readonly property var modes: [Texture.ClampToEdge, Texture.Repeat, Texture.MirroredRepeat]
    required property int across
    required property int down

    generateMipmaps: true
    mipFilter: Texture.Linear
    tilingModeHorizontal: modes[across]
    tilingModeVertical: modes[down]
}
