/* Panel 48: the name and the banner of the new town. The box shows the name kept so
   far; the arrows step through the banners of the banner table (72). */
KeyName:	PNL_TOWNNAME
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
		TextKN:	CAP_NEWGAME_TOWNNAME
		Width:	448
		Align:	taCenter
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
EditBox:	{
	KeyName:	EDB_TOWN_NAME
	Type:	1
	Position:	54	120
	Size:	400	44
	TextSort:	0
	TextLimitByNumber:	63
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	3	0	44
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	44
		Scale:	1	1
		Color:	0.20	0.15	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	3	0	44
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	12	12
		Width:	376
		Font:	0
		Color:	1	0.95	0.85	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	24
		Trans:	12	10
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
Label:	{
	KeyName:	LAB_BANNER
	Position:	30	214
	Size:	448	30
	Text:	{
		TextKN:	CAP_NEWGAME_BANNER
		Width:	448
		Align:	taCenter
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_BANNER
	Position:	190	264
	Size:	128	256
	Sprite:	{
		Texture:	Data\Textures\GUI\Banners\Banner_0.dds
		SourceRect:	0	64	0	128
		Scale:	2	2
	}
}
Button:	{
	KeyName:	BTN_MAP_L
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	104	368
	Size:	48	48
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	<
		Trans:	0	14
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
	Position:	356	368
	Size:	48	48
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	>
		Trans:	0	14
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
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
