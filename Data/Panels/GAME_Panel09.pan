/* Panel 9: the buildings-by-type list, written by tools/make-town-panels.pl. One button per
   basic production building type; the frame behind a button marks the type being placed.
   It stands on top of the build menu bar, whose 58 units it leaves free. */
KeyName:	PNL_GAME09
Size:	1020	42
AlignOffset:	0	-58
Align:	aBottomCenter
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	1020	42
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1020	0	42
		Scale:	1	1
		Color:	0.16	0.12	0.08
	}
}
SpriteHolder:	{
	KeyName:	SPR_HIGHLIGHTS
	Position:	6	2
	Size:	104	38
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	104	0	38
		Scale:	1	1
		Color:	0.86	0.7	0.32
	}
}
Button:	{
	KeyName:	BTN_WAREHOUSE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	10	6
	Size:	96	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	BL_WAREHOUSE
		Trans:	0	7
		Width:	96
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_GETHERER_SHELTER
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	110	6
	Size:	96	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	BL_GATHERERS_SHELTER
		Trans:	0	7
		Width:	96
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_SAWMILL
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	210	6
	Size:	96	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	BL_SAWMILL
		Trans:	0	7
		Width:	96
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_HUNTING_BLIND
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	310	6
	Size:	96	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	BL_HUNTING_LODGE
		Trans:	0	7
		Width:	96
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_QUARRY
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	410	6
	Size:	96	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	BL_QUARRY
		Trans:	0	7
		Width:	96
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_FISHERMANS_HUT
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	510	6
	Size:	96	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	BL_FISHERMANS_HUT
		Trans:	0	7
		Width:	96
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_WORKSHOP
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	610	6
	Size:	96	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	BL_TOOLSMITH
		Trans:	0	7
		Width:	96
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_FORESTER_HUT
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	710	6
	Size:	96	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	BL_FORESTERS_HUT
		Trans:	0	7
		Width:	96
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_MINE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	810	6
	Size:	96	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	BL_MINE
		Trans:	0	7
		Width:	96
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_WINDMILL
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	910	6
	Size:	96	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	BL_WINDMILL
		Trans:	0	7
		Width:	96
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
