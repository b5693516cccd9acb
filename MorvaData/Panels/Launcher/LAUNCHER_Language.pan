/* Launcher language panel: a prototype language button, cloned for every row of the language table */
KeyName:	PNL_LAUNCHER_LANGUAGE
Size:	800	600
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	800	600
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	25	18.75
		Color:	0.10	0.09	0.08
	}
}
SpriteHolder:	{
	KeyName:	SPR_TITLE_STRIP
	Position:	0	0
	Size:	800	55
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	25	1.71875
		Color:	0.32	0.22	0.12
	}
}
Button:	{
	KeyName:	BTN_LANG_0
	Sound:	{
		Rollover:	Quick_rollover2
		Click:	main_menu_click
	}
	Position:	0	0
	Size:	252	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	7.875	1.25
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	7.875	1.25
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Trans:	0	10
		Width:	252
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_EXIT
	Position:	274	540
	Size:	252	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	7.875	1.25
		Color:	0.30	0.26	0.20
	}
}
Button:	{
	KeyName:	BTN_EXIT
	Sound:	{
		Rollover:	Quick_rollover2
		Click:	main_menu_smallclick
	}
	Position:	274	540
	Size:	252	40
	Text:	{
		TextKN:	CON_BACK
		Trans:	0	10
		Width:	252
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
