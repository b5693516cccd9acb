/* Launcher mods panel: eleven rows of a radio button and a check box */
KeyName:	PNL_LAUNCHER_MODS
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
	KeyName:	SPR_LIST_FRAME
	Position:	40	70
	Size:	560	450
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	17.5	14.0625
		Color:	0.16	0.14	0.12
	}
}
RadioButton:	{
	KeyName:	RBT_ROW0
	Position:	90	76
	Size:	500	36
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	500	36
	}
	/* the selected row's strip; the mod's name after it shows in every state */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	15.625	1.125
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Trans:	10	9
		Width:	450
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_ROW1
	Position:	90	116
	Size:	500	36
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	500	36
	}
	/* the selected row's strip; the mod's name after it shows in every state */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	15.625	1.125
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Trans:	10	9
		Width:	450
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_ROW2
	Position:	90	156
	Size:	500	36
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	500	36
	}
	/* the selected row's strip; the mod's name after it shows in every state */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	15.625	1.125
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Trans:	10	9
		Width:	450
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_ROW3
	Position:	90	196
	Size:	500	36
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	500	36
	}
	/* the selected row's strip; the mod's name after it shows in every state */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	15.625	1.125
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Trans:	10	9
		Width:	450
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_ROW4
	Position:	90	236
	Size:	500	36
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	500	36
	}
	/* the selected row's strip; the mod's name after it shows in every state */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	15.625	1.125
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Trans:	10	9
		Width:	450
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_ROW5
	Position:	90	276
	Size:	500	36
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	500	36
	}
	/* the selected row's strip; the mod's name after it shows in every state */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	15.625	1.125
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Trans:	10	9
		Width:	450
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_ROW6
	Position:	90	316
	Size:	500	36
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	500	36
	}
	/* the selected row's strip; the mod's name after it shows in every state */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	15.625	1.125
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Trans:	10	9
		Width:	450
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_ROW7
	Position:	90	356
	Size:	500	36
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	500	36
	}
	/* the selected row's strip; the mod's name after it shows in every state */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	15.625	1.125
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Trans:	10	9
		Width:	450
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_ROW8
	Position:	90	396
	Size:	500	36
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	500	36
	}
	/* the selected row's strip; the mod's name after it shows in every state */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	15.625	1.125
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Trans:	10	9
		Width:	450
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_ROW9
	Position:	90	436
	Size:	500	36
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	500	36
	}
	/* the selected row's strip; the mod's name after it shows in every state */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	15.625	1.125
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Trans:	10	9
		Width:	450
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_ROW10
	Position:	90	476
	Size:	500	36
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	500	36
	}
	/* the selected row's strip; the mod's name after it shows in every state */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	15.625	1.125
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Trans:	10	9
		Width:	450
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_OPTION0
	Position:	50	80
	Size:	28	28
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	28	28
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	0.875	0.875
			Color:	0.30	0.26	0.20
		}
	}
	/* shown while the mod is active */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.875	0.875
		Color:	0.85	0.62	0.22
	}
}
CheckBox:	{
	KeyName:	CHB_OPTION1
	Position:	50	120
	Size:	28	28
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	28	28
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	0.875	0.875
			Color:	0.30	0.26	0.20
		}
	}
	/* shown while the mod is active */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.875	0.875
		Color:	0.85	0.62	0.22
	}
}
CheckBox:	{
	KeyName:	CHB_OPTION2
	Position:	50	160
	Size:	28	28
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	28	28
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	0.875	0.875
			Color:	0.30	0.26	0.20
		}
	}
	/* shown while the mod is active */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.875	0.875
		Color:	0.85	0.62	0.22
	}
}
CheckBox:	{
	KeyName:	CHB_OPTION3
	Position:	50	200
	Size:	28	28
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	28	28
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	0.875	0.875
			Color:	0.30	0.26	0.20
		}
	}
	/* shown while the mod is active */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.875	0.875
		Color:	0.85	0.62	0.22
	}
}
CheckBox:	{
	KeyName:	CHB_OPTION4
	Position:	50	240
	Size:	28	28
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	28	28
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	0.875	0.875
			Color:	0.30	0.26	0.20
		}
	}
	/* shown while the mod is active */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.875	0.875
		Color:	0.85	0.62	0.22
	}
}
CheckBox:	{
	KeyName:	CHB_OPTION5
	Position:	50	280
	Size:	28	28
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	28	28
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	0.875	0.875
			Color:	0.30	0.26	0.20
		}
	}
	/* shown while the mod is active */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.875	0.875
		Color:	0.85	0.62	0.22
	}
}
CheckBox:	{
	KeyName:	CHB_OPTION6
	Position:	50	320
	Size:	28	28
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	28	28
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	0.875	0.875
			Color:	0.30	0.26	0.20
		}
	}
	/* shown while the mod is active */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.875	0.875
		Color:	0.85	0.62	0.22
	}
}
CheckBox:	{
	KeyName:	CHB_OPTION7
	Position:	50	360
	Size:	28	28
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	28	28
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	0.875	0.875
			Color:	0.30	0.26	0.20
		}
	}
	/* shown while the mod is active */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.875	0.875
		Color:	0.85	0.62	0.22
	}
}
CheckBox:	{
	KeyName:	CHB_OPTION8
	Position:	50	400
	Size:	28	28
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	28	28
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	0.875	0.875
			Color:	0.30	0.26	0.20
		}
	}
	/* shown while the mod is active */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.875	0.875
		Color:	0.85	0.62	0.22
	}
}
CheckBox:	{
	KeyName:	CHB_OPTION9
	Position:	50	440
	Size:	28	28
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	28	28
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	0.875	0.875
			Color:	0.30	0.26	0.20
		}
	}
	/* shown while the mod is active */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.875	0.875
		Color:	0.85	0.62	0.22
	}
}
CheckBox:	{
	KeyName:	CHB_OPTION10
	Position:	50	480
	Size:	28	28
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	28	28
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	0.875	0.875
			Color:	0.30	0.26	0.20
		}
	}
	/* shown while the mod is active */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.875	0.875
		Color:	0.85	0.62	0.22
	}
}
Label:	{
	KeyName:	LAB_PLEASE_WAIT
	Position:	200	260
	Size:	300	30
	Text:	{
		TextKN:	LAUNCHER_PLEASE_WAIT
		Width:	300
		Align:	taCenter
	}
}
SpriteHolder:	{
	KeyName:	SPR_MOVE_0
	Position:	620	200
	Size:	150	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	4.6875	1.25
		Color:	0.30	0.26	0.20
	}
}
Button:	{
	KeyName:	BTN_MOVE_UP
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	620	200
	Size:	150	40
	Text:	{
		TextKN:	LAUNCHER_MOVE_UP
		Trans:	0	10
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_MOVE_1
	Position:	620	250
	Size:	150	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	4.6875	1.25
		Color:	0.30	0.26	0.20
	}
}
Button:	{
	KeyName:	BTN_MOVE_DOWN
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	620	250
	Size:	150	40
	Text:	{
		TextKN:	LAUNCHER_MOVE_DOWN
		Trans:	0	10
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CMD_0
	Position:	440	540
	Size:	150	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	4.6875	1.25
		Color:	0.30	0.26	0.20
	}
}
Button:	{
	KeyName:	BTN_BACK
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	440	540
	Size:	150	40
	Text:	{
		TextKN:	CON_BACK
		Trans:	0	10
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CMD_1
	Position:	610	540
	Size:	150	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	4.6875	1.25
		Color:	0.30	0.26	0.20
	}
}
Button:	{
	KeyName:	BTN_APPLY
	Sound:	{
		Click:	ingame_ok
	}
	Position:	610	540
	Size:	150	40
	Text:	{
		TextKN:	BTN_APPLY
		Trans:	0	10
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
