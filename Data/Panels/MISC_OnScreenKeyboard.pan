/* Panel 53: the on-screen keyboard. SPR_NORMAL is the keyboard picture (its upper-case half
   while Caps is on), SPR_HIGHLIGHT the highlighted key drawn over it, SPR_SHIFT the Shift mark.
   The key rectangles are base table 13; the keyboard moves the highlight onto them. */
KeyName:	PNL_ONSCREENKEYBOARD
Position:	620	600
Size:	680	364
SpriteHolder:	{
	KeyName:	SPR_NORMAL
	Position:	0	0
	Size:	680	364
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	680	0	364
		Scale:	1	1
		Color:	0.20	0.15	0.10
	}
}
SpriteHolder:	{
	KeyName:	SPR_HIGHLIGHT
	Position:	10	8
	Size:	62	54
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	10	72	8	62
		Scale:	1	1
		Color:	0.66	0.48	0.22
		Transparent:	0.8
	}
}
SpriteHolder:	{
	KeyName:	SPR_SHIFT
	Position:	8	8
	Size:	16	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	1
		Scale:	16	16
		Color:	0.95	0.82	0.55
	}
}
