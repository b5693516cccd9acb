/* Panel 38: the campaign quest's demands beside the campaign map; the code sizes it to its texts
   and shows the accept button for soldiers and goods */
KeyName:	PNL_HINT
Position:	1260	200
Size:	600	168
Align:	aCenterRight
Sprite3x3Holder:	{
	KeyName:	SP3_BACKGROUND
	Position:	0	0
	Size:	630	130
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
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	10	10
	Size:	604	126
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	10	614	0	126
		Scale:	1	1
		Color:	0.14	0.11	0.08
	}
}
Label:	{
	KeyName:	LAB_TEXT
	Position:	40	40
	Size:	520	24
	Text:	{
		Text:	-
		Width:	520
		Font:	0
		Color:	1	1	0.84	1
	}
}
Label:	{
	KeyName:	LAB_VAL
	Position:	74	95
	Size:	480	24
	Text:	{
		Text:	-
		Width:	480
		Font:	0
		Color:	1	1	0.84	1
	}
}
Button:	{
	KeyName:	BTN_ACCEPT
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	217	119
	Size:	160	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	40
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	40
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	40
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	CAP_QuestAccept
		Trans:	0	10
		Width:	160
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
