/* Panel 55: the screen-fade overlay. A full-screen colour layer that the fade tints, and the
   loading indicator (8 x 4 frames of 128 x 128) in the bottom-right corner. */
KeyName:	PNL_FADE
Position:	0	0
Size:	1920	1080
SpriteHolder:	{
	KeyName:	SPR_OVERLAY
	Position:	0	0
	Size:	1920	1080
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	60	33.75
		Color:	0	0	0
	}
}
SpriteHolder:	{
	KeyName:	SPR_INDICATOR
	Position:	1752	912
	Size:	128	128
	Sprite:	{
		Texture:	MorvaData\Textures\LoadingSpinner.dds
		SourceRect:	0	128	0	128
		Transparent:	0
	}
}
