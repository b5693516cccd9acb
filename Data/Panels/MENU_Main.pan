/* Panel 41: the main menu. A column of buttons on a dark plate at the left of the screen;
   the menu places the buttons itself when it is shown, the achievements button stays hidden. */
KeyName:	PNL_MAIN
Position:	120	280
Size:	340	440
SpriteHolder:	{
	KeyName:	SPR_MENU_PLATE
	Position:	0	0
	Size:	340	440
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	10.625	13.75
		Color:	0.07	0.06	0.05
		Transparent:	0.8
	}
}
Label:	{
	KeyName:	LAB_MENU_TITLE
	Position:	20	36
	Size:	300	40
	Text:	{
		TextKN:	CAP_MAINMENU_TITLE
		Width:	300
		Align:	taCenter
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
Button:	{
	KeyName:	BTN_CONTINUE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	20	107
	Size:	300	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	1.375
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	1.375
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	1.375
		Color:	0.22	0.20	0.18
	}
	Text:	{
		TextKN:	CAP_MAINMENU_CONTINUE
		Trans:	0	12
		Width:	300
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_NEWGAME
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	20	157
	Size:	300	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	1.375
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	1.375
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	1.375
		Color:	0.22	0.20	0.18
	}
	Text:	{
		TextKN:	CAP_MAINMENU_NEWGAME
		Trans:	0	12
		Width:	300
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_LOADGAME
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	20	207
	Size:	300	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	1.375
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	1.375
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	1.375
		Color:	0.22	0.20	0.18
	}
	Text:	{
		TextKN:	CAP_MAINMENU_LOADGAME
		Trans:	0	12
		Width:	300
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_OPTIONS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	20	257
	Size:	300	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	1.375
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	1.375
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	1.375
		Color:	0.22	0.20	0.18
	}
	Text:	{
		TextKN:	CAP_MAINMENU_OPTIONS
		Trans:	0	12
		Width:	300
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_SAVEGAME
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	20	307
	Size:	300	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	1.375
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	1.375
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	1.375
		Color:	0.22	0.20	0.18
	}
	Text:	{
		TextKN:	CAP_MAINMENU_SAVEGAME
		Trans:	0	12
		Width:	300
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_EXITGAME
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	20	357
	Size:	300	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	1.375
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	1.375
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	1.375
		Color:	0.22	0.20	0.18
	}
	Text:	{
		TextKN:	CAP_MAINMENU_EXITGAME
		Trans:	0	12
		Width:	300
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ACHIEVEMENTS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	20	407
	Size:	300	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	1.375
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	1.375
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	1.375
		Color:	0.22	0.20	0.18
	}
	Text:	{
		TextKN:	CAP_MAINMENU_ACHIEVEMENTS
		Trans:	0	12
		Width:	300
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
