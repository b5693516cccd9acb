/* The software mouse cursor: the cursor table fills its sprite per cursor kind */
KeyName:	PNL_CURSOR
Size:	32	32
SpriteHolder:	{
	KeyName:	SPR_CURSOR
	Size:	32	32
	MouseOpaque:	1
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	48	64	0	16
		Scale:	2	2
	}
}
