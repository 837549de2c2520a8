void MAIN()
{
    // Pixel for pixel: the other view has this one's size.
    FRAGCOLOR = texture(picture, FRAGCOORD.xy / vec2(textureSize(picture, 0)));
}
