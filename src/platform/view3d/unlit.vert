VARYING vec2 uv;
VARYING vec4 tint;

void MAIN()
{
    uv = UV0;
    tint = baseColor * vec4(pow(max(COLOR.rgb, 0.0), vec3(1.0 / 2.2)), COLOR.a);
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
