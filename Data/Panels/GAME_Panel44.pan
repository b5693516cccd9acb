/* Panel 44: the settings of the new town, ten rows of a caption, a value and two
   arrows. The set-up lays the rows out; the panel fills the values. */
KeyName:	PNL_MAPPRESETS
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
		TextKN:	CAP_NEWGAME_PRESETS
		Width:	448
		Align:	taCenter
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION1
	Position:	45	115
	Size:	190	30
	Text:	{
		TextKN:	CAP_PRESET_ROW1
		Width:	190
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_1_L
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	244	112
	Size:	24	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	<
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CH_1
	Position:	271	115
	Size:	160	30
	Text:	{
		Text:	-
		Width:	160
		Align:	taCenter
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
Button:	{
	KeyName:	BTN_1_R
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	434	112
	Size:	24	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	>
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION2
	Position:	45	115
	Size:	190	30
	Text:	{
		TextKN:	CAP_PRESET_ROW2
		Width:	190
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_2_L
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	244	112
	Size:	24	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	<
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CH_2
	Position:	271	115
	Size:	160	30
	Text:	{
		Text:	-
		Width:	160
		Align:	taCenter
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
Button:	{
	KeyName:	BTN_2_R
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	434	112
	Size:	24	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	>
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION3
	Position:	45	115
	Size:	190	30
	Text:	{
		TextKN:	CAP_PRESET_ROW3
		Width:	190
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_3_L
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	244	112
	Size:	24	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	<
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CH_3
	Position:	271	115
	Size:	160	30
	Text:	{
		Text:	-
		Width:	160
		Align:	taCenter
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
Button:	{
	KeyName:	BTN_3_R
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	434	112
	Size:	24	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	>
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION4
	Position:	45	115
	Size:	190	30
	Text:	{
		TextKN:	CAP_PRESET_ROW4
		Width:	190
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_4_L
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	244	112
	Size:	24	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	<
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CH_4
	Position:	271	115
	Size:	160	30
	Text:	{
		Text:	-
		Width:	160
		Align:	taCenter
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
Button:	{
	KeyName:	BTN_4_R
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	434	112
	Size:	24	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	>
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION5
	Position:	45	115
	Size:	190	30
	Text:	{
		TextKN:	CAP_PRESET_ROW5
		Width:	190
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_5_L
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	244	112
	Size:	24	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	<
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CH_5
	Position:	271	115
	Size:	160	30
	Text:	{
		Text:	-
		Width:	160
		Align:	taCenter
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
Button:	{
	KeyName:	BTN_5_R
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	434	112
	Size:	24	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	>
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION6
	Position:	45	115
	Size:	190	30
	Text:	{
		TextKN:	CAP_PRESET_ROW6
		Width:	190
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_6_L
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	244	112
	Size:	24	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	<
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CH_6
	Position:	271	115
	Size:	160	30
	Text:	{
		Text:	-
		Width:	160
		Align:	taCenter
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
Button:	{
	KeyName:	BTN_6_R
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	434	112
	Size:	24	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	>
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION7
	Position:	45	115
	Size:	190	30
	Text:	{
		TextKN:	CAP_PRESET_ROW7
		Width:	190
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_7_L
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	244	112
	Size:	24	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	<
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CH_7
	Position:	271	115
	Size:	160	30
	Text:	{
		Text:	-
		Width:	160
		Align:	taCenter
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
Button:	{
	KeyName:	BTN_7_R
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	434	112
	Size:	24	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	>
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION8
	Position:	45	115
	Size:	190	30
	Text:	{
		TextKN:	CAP_PRESET_ROW8
		Width:	190
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_8_L
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	244	112
	Size:	24	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	<
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CH_8
	Position:	271	115
	Size:	160	30
	Text:	{
		Text:	-
		Width:	160
		Align:	taCenter
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
Button:	{
	KeyName:	BTN_8_R
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	434	112
	Size:	24	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	>
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION9
	Position:	45	115
	Size:	190	30
	Text:	{
		TextKN:	CAP_PRESET_ROW9
		Width:	190
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_9_L
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	244	112
	Size:	24	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	<
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CH_9
	Position:	271	115
	Size:	160	30
	Text:	{
		Text:	-
		Width:	160
		Align:	taCenter
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
Button:	{
	KeyName:	BTN_9_R
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	434	112
	Size:	24	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	>
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION10
	Position:	45	115
	Size:	190	30
	Text:	{
		TextKN:	CAP_PRESET_ROW10
		Width:	190
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_10_L
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	244	112
	Size:	24	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	<
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CH_10
	Position:	271	115
	Size:	160	30
	Text:	{
		Text:	-
		Width:	160
		Align:	taCenter
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
Button:	{
	KeyName:	BTN_10_R
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	434	112
	Size:	24	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	30
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	>
		Trans:	0	5
		Width:	24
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
		TextKN:	CAP_NEWGAME_START
		Trans:	0	12
		Width:	215
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
