/* Panel 75: the tooltip, written by tools/make-hud-panels.pl. The composer builds its box of
   lines and pictures on this panel each time the hovered thing changes, sizes the frame to
   the box and places the panel beside the cursor; "LAB_ClassHint_0" is the prototype of the
   72 table labels. */
KeyName:	PNL_TOOLTIP
Position:	0	0
Size:	400	300
Sprite3x3Holder:	{
	KeyName:	SP3_BACKGROUND
	Position:	0	0
	Size:	400	300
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
	KeyName:	LAB_ClassHint_0
	Position:	0	0
	Size:	80	22
	Text:	{
		Text:	-
		Width:	80
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
