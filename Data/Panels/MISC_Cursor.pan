/* The software mouse cursor: the cursor table fills its sprite per cursor kind */
KeyName:	PNL_CURSOR
Size:	32	32
SpriteHolder:	{
	KeyName:	SPR_CURSOR
	Size:	32	32
	MouseOpaque:	1
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
	}
}
