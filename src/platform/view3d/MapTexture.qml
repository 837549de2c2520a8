import QtQuick3D

Texture {
    required property bool tiled

    generateMipmaps: true
    mipFilter: Texture.Linear
    tilingModeHorizontal: tiled ? Texture.Repeat : Texture.ClampToEdge
    tilingModeVertical: tilingModeHorizontal
}
