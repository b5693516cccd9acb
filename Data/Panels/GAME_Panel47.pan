/* Panel 47: the map of the new town: its minimap, name, description and four
   parameter lines, filled by the panel for the map on show. */
KeyName:	PNL_MAPCHOICE
Size:	508	895
Align:	aCenter
SpriteHolder:	{
	KeyName:	SPR_MENU_BACKGROUND
	Position:	15	20
	Size:	478	845
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	478	0	845
		Scale:	1	1
		Color:	0.09	0.07	0.05
		Transparent:	0.92
	}
}
SpriteHolder:	{
	KeyName:	SPR_MENU_DOWN
	Position:	0	883
	Size:	508	12
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	508	0	12
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_TITLE_LINE
	Position:	40	82
	Size:	428	2
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	428	0	2
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
}
Label:	{
	KeyName:	LAB_TITLE
	Position:	30	44
	Size:	448	30
	Text:	{
		TextKN:	CAP_NEWGAME_MAP
		Width:	448
		Align:	taCenter
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_MAP_FRAME
	Position:	50	100
	Size:	408	408
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	408	0	408
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_MAP
	Position:	54	104
	Size:	400	400
	Sprite:	{
		Texture:	Data\Maps\Thornmere\Minimap.dds
		SourceRect:	0	256	0	256
		Scale:	1.5625	1.5625
	}
}
Button:	{
	KeyName:	BTN_MAP_L
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	54	520
	Size:	48	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	40
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	40
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	40
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	<
		Trans:	0	10
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_MAP_R
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	406	520
	Size:	48	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	40
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	40
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	40
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	>
		Trans:	0	10
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_MAP_NAME
	Position:	110	530
	Size:	288	30
	Text:	{
		Text:	-
		Width:	288
		Align:	taCenter
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
Label:	{
	KeyName:	LAB_MAP_DESCRIPTION
	Position:	54	580
	Size:	400	110
	Text:	{
		Text:	-
		Width:	400
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
Label:	{
	KeyName:	LAB_MAP_PARAM
	Position:	54	700
	Size:	400	110
	Text:	{
		Text:	-
		Width:	400
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
Button:	{
	KeyName:	BTN_BACK
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	31	831
	Size:	215	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	215	0	44
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	215	0	44
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	215	0	44
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		TextKN:	CAP_NEWGAME_BACK
		Trans:	0	12
		Width:	215
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CONTINUE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	262	831
	Size:	215	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	215	0	44
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	215	0	44
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	215	0	44
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		TextKN:	CAP_NEWGAME_CONTINUE
		Trans:	0	12
		Width:	215
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
