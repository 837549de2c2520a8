import QtQuick3D

// Has a shader of its own because a background covers every pixel of the view.
Model {
    id: surface

    required property var look

    materials: SurfaceMaterial {
        look: surface.look
        vertexShader: "unlit.vert"
        fragmentShader: "unlit.frag"
    }
}
