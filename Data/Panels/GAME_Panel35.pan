/* Panel 35: the game-over panel over the frozen town: a caption, a line on the lost town
   and the button back to the main menu. Nothing of it but BTN_CLOSE is touched by the code. */
KeyName:	PNL_GAME35
Position:	700	380
Size:	520	240
Sprite3x3Holder:	{
	KeyName:	SP3_BACKGROUND
	Position:	6	6
	Size:	508	226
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
	Position:	14	14
	Size:	492	212
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	492	0	212
		Scale:	1	1
		Color:	0.14	0.11	0.08
	}
}
Label:	{
	KeyName:	LAB_TITLE
	Position:	30	34
	Size:	460	30
	Text:	{
		TextKN:	CAP_GameOver
		Width:	460
		Font:	0
		Align:	taCenter
		Color:	0.95	0.82	0.55	1
	}
}
Label:	{
	KeyName:	LAB_TEXT
	Position:	40	84
	Size:	440	60
	Text:	{
		TextKN:	HINT_GameOverText
		Width:	440
		Font:	0
		Color:	1	1	0.84	1
	}
}
Button:	{
	KeyName:	BTN_CLOSE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	130	168
	Size:	260	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	260	0	40
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	260	0	40
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	260	0	40
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	CAP_GameOverClose
		Trans:	0	10
		Width:	260
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
