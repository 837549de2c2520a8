VARYING vec2 uv;
VARYING vec4 tint;
VARYING vec3 viewPosition;
VARYING vec3 viewNormal;

// The light is a photo studio that moves with the camera (x right, y up, z towards the viewer). It is a
// formula, not a picture: a light probe takes seconds to filter, whereas here roughness only widens edges.

// An upright panel seen from the origin: `facing` is its bearing in the xz plane.
float softbox(vec3 direction, vec2 facing, float halfWidth, float bottom, float top, float blur)
{
    float ahead = dot(direction.xz, facing);
    float across = abs(direction.x * facing.y - direction.z * facing.x);
    return smoothstep(0.0, 0.3, ahead) * (1.0 - smoothstep(halfWidth - blur, halfWidth + blur, across))
         * smoothstep(bottom - blur, bottom + blur, direction.y)
         * (1.0 - smoothstep(top - blur, top + blur, direction.y));
}

vec3 studio(vec3 direction, float rough)
{
    float blur = 0.03 + 1.3 * rough * rough;
    float walls = mix(0.05, 0.2, smoothstep(-0.55 - blur, 0.1 + blur, direction.y));
    float ceiling = smoothstep(0.72 - blur, 0.78 + blur, direction.y);
    // A flat face turned to the viewer reflects this glow, which keeps its engraving readable.
    float glow = smoothstep(0.2, 1.0, dot(direction, vec3(-0.35, 0.2, 0.915)));
    float key = softbox(direction, vec2(-0.74, 0.67), 0.16, -0.6, 0.6, blur);
    float fill = softbox(direction, vec2(0.77, 0.64), 0.13, -0.7, 0.5, blur);
    float rims = softbox(vec3(abs(direction.x), direction.yz), vec2(0.87, -0.5), 0.16, -0.75, 0.6, blur);
    return vec3(walls + 0.65 * glow * glow + 1.7 * ceiling) + key * vec3(2.9, 2.8, 2.6)
         + fill * vec3(1.25, 1.3, 1.4) + rims * vec3(1.3, 1.35, 1.5);
}

// What a matte surface gathers from the same studio.
float irradiance(vec3 normal)
{
    return 0.3 + 0.12 * normal.y + 0.7 * max(dot(normal, vec3(-0.45, 0.45, 0.77)), 0.0)
         + 0.2 * max(dot(normal, vec3(0.77, 0.0, 0.64)), 0.0);
}

// The map's frame comes from how position and uv change across the pixel, so meshes need no tangents.
vec3 bend(vec3 normal, vec3 bump)
{
    vec2 uvX = dFdx(uv);
    vec2 uvY = dFdy(uv);
    vec3 alongX = dFdx(viewPosition);
    vec3 alongY = dFdy(viewPosition);
    float side = sign(uvX.x * uvY.y - uvX.y * uvY.x);
    vec3 right = side * (alongX * uvY.y - alongY * uvX.y);
    vec3 up = side * (alongX * uvY.x - alongY * uvX.x);
    vec3 slope = bump.x * right / max(length(right), 1e-15) + bump.y * up / max(length(up), 1e-15);
    return normalize(normalScale * slope + max(bump.z, 0.01) * normal);
}

// Leaves mid-tones alone, so that stickers and ribbons keep their colours, and rolls highlights off to white.
vec3 toDisplay(vec3 light)
{
    float peak = max(light.r, max(light.g, light.b));
    float excess = max(peak - 0.75, 0.0);
    float shown = min(peak, 0.75) + 0.25 * excess / (excess + 0.25);
    vec3 color = mix(light * shown / max(peak, 0.0001), vec3(shown), excess / (excess + 2.8));
    return pow(color, vec3(1.0 / 2.2));
}

void MAIN()
{
    vec4 texel = texture(baseMap, uv);
    texel += underlay * (1.0 - texel.a);
    float alpha = texel.a * tint.a;
    vec3 albedo = pow(texel.rgb / max(texel.a, 0.001), vec3(2.2)) * tint.rgb;

    vec4 mapped = texture(metalMap, uv);
    float metal = glossMap ? mapped.r : metallic * mapped.b;
    float rough = glossMap ? 1.0 - mapped.a : roughness * mapped.g;

    vec3 normal = normalize(gl_FrontFacing != mirrored ? viewNormal : -viewNormal);
    normal = bend(normal, texture(normalMap, uv).xyz * 2.0 - 1.0);
    // Where the normal swings within one pixel, a sharp reflection would sparkle.
    rough = min(rough + 0.6 * length(fwidth(normal)), 1.0);
    if (alpha < alphaCutoff)
        discard;

    vec3 toEye = normalize(-viewPosition);
    // Half of what real enamel reflects: more would veil dark plates and the lettering on them.
    vec3 facing = mix(vec3(0.018), albedo, metal);
    float grazing = pow(1.0 - clamp(dot(normal, toEye), 0.0, 1.0), 5.0);
    vec3 fresnel = mix(facing, max(vec3(0.4 - 0.4 * rough), facing), grazing);
    // Overstating the perspective brings the walls close, so that light sweeps across even a flat face.
    vec3 mirrorImage = studio(reflect(normalize(viewPosition * vec3(2.0, 1.2, 1.0)), normal), rough);
    // Dim reflections in a metal have bounced off it more than once, which deepens their colour.
    fresnel *= mix(vec3(1.0), facing / max(max(facing.r, facing.g), max(facing.b, 0.001)),
                   0.55 * metal * (1.0 - smoothstep(0.1, 1.4, mirrorImage.g)));

    float gathered = irradiance(normal);
    vec3 light = fresnel * mix(mirrorImage, vec3(gathered), rough * rough) + albedo * (1.0 - metal) * gathered;
    vec3 color = toDisplay(max(light, 0.0) * lightColor + pow(emission.rgb * texture(emissionMap, uv).rgb, vec3(2.2)));
    FRAGCOLOR = blended ? vec4(color * alpha, alpha) : vec4(color, 1.0);
}
