/* Launcher home panel: a column of seven buttons at the right */
KeyName:	PNL_LAUNCHER_MAIN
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
SpriteHolder:	{
	KeyName:	SPR_EMBLEM
	Position:	96	120
	Size:	300	300
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	9.375
		Color:	0.45	0.36	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_PLATE_0
	Position:	502	64
	Size:	240	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	7.5	1.25
		Color:	0.55	0.40	0.18
	}
}
SpriteHolder:	{
	KeyName:	SPR_PLATE_1
	Position:	502	112
	Size:	240	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	7.5	1.25
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_PLATE_2
	Position:	502	160
	Size:	240	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	7.5	1.25
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_PLATE_3
	Position:	502	208
	Size:	240	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	7.5	1.25
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_PLATE_4
	Position:	502	256
	Size:	240	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	7.5	1.25
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_PLATE_5
	Position:	502	304
	Size:	240	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	7.5	1.25
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_PLATE_6
	Position:	502	352
	Size:	240	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	7.5	1.25
		Color:	0.30	0.26	0.20
	}
}
Button:	{
	KeyName:	BTN_PLAY
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	502	64
	Size:	240	40
	Text:	{
		TextKN:	LAUNCHER_PLAY
		Trans:	0	10
		Width:	240
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_SETTINGS
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	502	112
	Size:	240	40
	Text:	{
		TextKN:	LAUNCHER_SETTINGS
		Trans:	0	10
		Width:	240
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_DLCS
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	502	160
	Size:	240	40
	Text:	{
		TextKN:	LAUNCHER_DLCS
		Trans:	0	10
		Width:	240
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_MODS
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	502	208
	Size:	240	40
	Text:	{
		TextKN:	LAUNCHER_MODS
		Trans:	0	10
		Width:	240
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_MANUAL
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	502	256
	Size:	240	40
	Text:	{
		TextKN:	LAUNCHER_MANUAL
		Trans:	0	10
		Width:	240
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_LANGUAGE
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	502	304
	Size:	240	40
	Text:	{
		TextKN:	LAUNCHER_LANGUAGE
		Trans:	0	10
		Width:	240
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_EXIT
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	502	352
	Size:	240	40
	Text:	{
		TextKN:	LAUNCHER_EXIT
		Trans:	0	10
		Width:	240
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_HALLOWEEN
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	96	460
	Size:	160	40
	Text:	{
		TextKN:	LAUNCHER_HALLOWEEN
		Trans:	0	10
		Width:	160
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_WISHLIST
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	270	460
	Size:	160	40
	Text:	{
		TextKN:	LAUNCHER_WISHLIST
		Trans:	0	10
		Width:	160
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
