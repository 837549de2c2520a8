VARYING vec2 uv;
VARYING vec4 tint;

void MAIN()
{
    // The bias keeps lettering sharp when it is seen at a slant.
    vec4 texel = texture(baseMap, uv, -0.7);
    texel += underlay * (1.0 - texel.a);
    float alpha = texel.a * tint.a;
    if (alpha < alphaCutoff)
        discard;
    FRAGCOLOR = blended ? vec4(texel.rgb * tint.rgb * tint.a, alpha)
                        : vec4(texel.rgb * tint.rgb / max(texel.a, 0.001), 1.0);
}
