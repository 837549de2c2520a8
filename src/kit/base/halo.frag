#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 colour;
    float density;
    // One texel of the mask, and how many of them the halo reaches and keeps its full density over.
    vec2 texel;
    float reach;
    float core;
};
layout(binding = 1) uniform sampler2D mask;

void main()
{
    float cover = 0.0;
    const int steps = int(ceil(reach));
    for (int y = -steps; y <= steps; ++y) {
        for (int x = -steps; x <= steps; ++x) {
            const float away = length(vec2(x, y));
            // A texel a quarter covered counts whole: thin strokes thin out in the mask, which is half as fine.
            const float shape = min(1.0, 4.0 * texture(mask, qt_TexCoord0 + vec2(x, y) * texel).a);
            cover = max(cover, shape * (1.0 - smoothstep(core, reach + 0.5, away)));
        }
    }
    fragColor = vec4(colour.rgb, 1.0) * (cover * density * qt_Opacity);
}
