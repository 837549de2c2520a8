void MAIN()
{
    // The whole view, at the far end of the depth range.
    POSITION = vec4(VERTEX.xy / 50.0, 0.9999, 1.0);
}
