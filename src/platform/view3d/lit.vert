VARYING vec2 uv;
VARYING vec4 tint;
VARYING vec3 viewPosition;
VARYING vec3 viewNormal;

void MAIN()
{
    uv = UV0;
    tint = vec4(pow(baseColor.rgb, vec3(2.2)), baseColor.a) * COLOR;
    viewPosition = (VIEW_MATRIX * MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    viewNormal = normalize(mat3(VIEW_MATRIX) * NORMAL_MATRIX * NORMAL);
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
