/* Panel 40: the menu background. The picture (authored for 1920 x 1080), a dark filter
   strip along the top and the bottom edge, and the version label in the bottom-right corner. */
KeyName:	PNL_BACKGROUND
Position:	0	0
Size:	1920	1080
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	1920	1080
	Sprite:	{
		Texture:	Data\Textures\GUI\MenuBackground.dds
		SourceRect:	0	1920	0	1080
		Scale:	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_HEADER_FILTER
	Position:	0	0
	Size:	1920	72
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	1
		Scale:	1920	72
		Color:	0	0	0
		Transparent:	0.55
	}
}
SpriteHolder:	{
	KeyName:	SPR_FOOTER_FILTER
	Position:	0	1008
	Size:	1920	72
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	1
		Scale:	1920	72
		Color:	0	0	0
		Transparent:	0.55
	}
}
Label:	{
	KeyName:	LAB_VERSION
	Position:	1886	1030
	Size:	24	20
	Text:	{
		Text:	v
		Trans:	-200	0
		Width:	224
		Align:	taRight
		Font:	0
		Color:	0.85	0.80	0.70	1
	}
}
