/* Panel 6: the grid notice of a new town's centre placement: one line naming the grid mode
   and its key, on a background that the code fits to the text, centred on x 200. */
KeyName:	PNL_GRIDNOTICE
Size:	400	40
AlignOffset:	0	120
Align:	aTopCenter
Sprite3x3Holder:	{
	KeyName:	SP3_BACKGROUND
	Position:	180	-30
	Size:	40	40
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	0	16	0	16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	16	32	0	16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	32	48	0	16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	0	16	16	32
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	16	32	16	32
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	32	48	16	32
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	0	16	32	48
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	16	32	32	48
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	32	48	32	48
	}
}
Label:	{
	KeyName:	LAB_GRID_NOTIFICATION
	Position:	0	-20
	Size:	400	24
	Text:	{
		Text:	-
		Width:	400
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
