/* Launcher settings panel: category tabs, the option list and the three commands */
KeyName:	PNL_LAUNCHER_SETTINGS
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
	Position:	40	110
	Size:	720	400
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	22.5	12.5
		Color:	0.16	0.14	0.12
	}
}
RadioButton:	{
	KeyName:	RBT_CONFIG
	Position:	40	64
	Size:	170	36
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	170	36
	}
	/* the checked tab's strip; the caption after it shows in every state */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	5.3125	1.125
		Color:	0.55	0.40	0.18
	}
	Text:	{
		TextKN:	OPT_TITLE_CONTROLS
		Trans:	0	8
		Width:	170
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_INTERFACE
	Position:	220	64
	Size:	170	36
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	170	36
	}
	/* the checked tab's strip; the caption after it shows in every state */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	5.3125	1.125
		Color:	0.55	0.40	0.18
	}
	Text:	{
		TextKN:	OPT_TITLE_GENERAL
		Trans:	0	8
		Width:	170
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIDEO
	Position:	400	64
	Size:	170	36
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	170	36
	}
	/* the checked tab's strip; the caption after it shows in every state */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	5.3125	1.125
		Color:	0.55	0.40	0.18
	}
	Text:	{
		TextKN:	OPT_TITLE_VIDEO
		Trans:	0	8
		Width:	170
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_AUDIO
	Position:	580	64
	Size:	170	36
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	170	36
	}
	/* the checked tab's strip; the caption after it shows in every state */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	5.3125	1.125
		Color:	0.55	0.40	0.18
	}
	Text:	{
		TextKN:	OPT_TITLE_AUDIO
		Trans:	0	8
		Width:	170
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
/* The option lines: ten rows of 40 pixels show at a time; the list scrolls, selects and fades them */
SmoothScrollListBox:	{
	KeyName:	LSB_OPTIONS
	Position:	40	110
	Size:	720	400
	ListCellNo:	10
	ListCellOffset:	40
	ListCell:	{
		Size:	720	40
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	22.5	1.1875
			Color:	0.16	0.14	0.11
		}
		Sort:	ROLLOVER
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	22.5	1.1875
			Color:	0.22	0.19	0.14
		}
		Sort:	SELECT
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	22.5	1.1875
			Color:	0.36	0.28	0.16
		}
		Sort:	SPECIAL
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	22.5	1.1875
			Color:	0.10	0.09	0.07
		}
	}
}
/* The option rows' control sets: eleven of each kind; the n-th row of a kind in a category drives set n */
SpriteHolder:	{
	KeyName:	SPR_CHOICE0
	Position:	0	0
	Size:	200	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.75
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_ARROW0
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_LINE0
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_ARROW0
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_LINE0
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
Button:	{
	KeyName:	BTN_CHOICE_L0
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R0
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Label:	{
	KeyName:	LAB_CHOICE0
	Position:	0	0
	Size:	265	24
	Text:	{
		Width:	265
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT0
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK0
	Position:	0	0
	Size:	60	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	1.875	0.6875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECKBTN0
	Position:	0	0
	Size:	22	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.6875	0.6875
		Color:	1	1	1
	}
}
Label:	{
	KeyName:	LAB_CHECK0
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT0
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDER0
	Position:	0	0
	Size:	300	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.75
		Color:	0.16	0.14	0.12
	}
}
SpriteHolder:	{
	KeyName:	SPR_BCGRBTN0
	Position:	0	0
	Size:	300	6
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.1875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDERBTN0
	Position:	0	0
	Size:	12	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.375	0.625
		Color:	1	0.95	0.85
	}
}
Label:	{
	KeyName:	LAB_SLIDER0
	Position:	0	0
	Size:	60	24
	Text:	{
		Width:	60
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SLIDEROPT0
	Position:	0	0
	Size:	300	24
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND0
	Position:	0	0
	Size:	200	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.875
		Color:	0.30	0.26	0.20
	}
}
Label:	{
	KeyName:	LAB_KEYBIND0
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT0
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE1
	Position:	0	0
	Size:	200	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.75
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_ARROW1
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_LINE1
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_ARROW1
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_LINE1
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
Button:	{
	KeyName:	BTN_CHOICE_L1
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R1
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Label:	{
	KeyName:	LAB_CHOICE1
	Position:	0	0
	Size:	265	24
	Text:	{
		Width:	265
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT1
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK1
	Position:	0	0
	Size:	60	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	1.875	0.6875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECKBTN1
	Position:	0	0
	Size:	22	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.6875	0.6875
		Color:	1	1	1
	}
}
Label:	{
	KeyName:	LAB_CHECK1
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT1
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDER1
	Position:	0	0
	Size:	300	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.75
		Color:	0.16	0.14	0.12
	}
}
SpriteHolder:	{
	KeyName:	SPR_BCGRBTN1
	Position:	0	0
	Size:	300	6
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.1875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDERBTN1
	Position:	0	0
	Size:	12	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.375	0.625
		Color:	1	0.95	0.85
	}
}
Label:	{
	KeyName:	LAB_SLIDER1
	Position:	0	0
	Size:	60	24
	Text:	{
		Width:	60
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SLIDEROPT1
	Position:	0	0
	Size:	300	24
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND1
	Position:	0	0
	Size:	200	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.875
		Color:	0.30	0.26	0.20
	}
}
Label:	{
	KeyName:	LAB_KEYBIND1
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT1
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE2
	Position:	0	0
	Size:	200	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.75
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_ARROW2
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_LINE2
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_ARROW2
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_LINE2
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
Button:	{
	KeyName:	BTN_CHOICE_L2
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R2
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Label:	{
	KeyName:	LAB_CHOICE2
	Position:	0	0
	Size:	265	24
	Text:	{
		Width:	265
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT2
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK2
	Position:	0	0
	Size:	60	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	1.875	0.6875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECKBTN2
	Position:	0	0
	Size:	22	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.6875	0.6875
		Color:	1	1	1
	}
}
Label:	{
	KeyName:	LAB_CHECK2
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT2
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDER2
	Position:	0	0
	Size:	300	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.75
		Color:	0.16	0.14	0.12
	}
}
SpriteHolder:	{
	KeyName:	SPR_BCGRBTN2
	Position:	0	0
	Size:	300	6
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.1875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDERBTN2
	Position:	0	0
	Size:	12	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.375	0.625
		Color:	1	0.95	0.85
	}
}
Label:	{
	KeyName:	LAB_SLIDER2
	Position:	0	0
	Size:	60	24
	Text:	{
		Width:	60
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SLIDEROPT2
	Position:	0	0
	Size:	300	24
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND2
	Position:	0	0
	Size:	200	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.875
		Color:	0.30	0.26	0.20
	}
}
Label:	{
	KeyName:	LAB_KEYBIND2
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT2
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE3
	Position:	0	0
	Size:	200	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.75
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_ARROW3
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_LINE3
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_ARROW3
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_LINE3
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
Button:	{
	KeyName:	BTN_CHOICE_L3
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R3
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Label:	{
	KeyName:	LAB_CHOICE3
	Position:	0	0
	Size:	265	24
	Text:	{
		Width:	265
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT3
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK3
	Position:	0	0
	Size:	60	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	1.875	0.6875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECKBTN3
	Position:	0	0
	Size:	22	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.6875	0.6875
		Color:	1	1	1
	}
}
Label:	{
	KeyName:	LAB_CHECK3
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT3
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDER3
	Position:	0	0
	Size:	300	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.75
		Color:	0.16	0.14	0.12
	}
}
SpriteHolder:	{
	KeyName:	SPR_BCGRBTN3
	Position:	0	0
	Size:	300	6
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.1875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDERBTN3
	Position:	0	0
	Size:	12	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.375	0.625
		Color:	1	0.95	0.85
	}
}
Label:	{
	KeyName:	LAB_SLIDER3
	Position:	0	0
	Size:	60	24
	Text:	{
		Width:	60
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SLIDEROPT3
	Position:	0	0
	Size:	300	24
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND3
	Position:	0	0
	Size:	200	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.875
		Color:	0.30	0.26	0.20
	}
}
Label:	{
	KeyName:	LAB_KEYBIND3
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT3
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE4
	Position:	0	0
	Size:	200	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.75
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_ARROW4
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_LINE4
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_ARROW4
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_LINE4
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
Button:	{
	KeyName:	BTN_CHOICE_L4
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R4
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Label:	{
	KeyName:	LAB_CHOICE4
	Position:	0	0
	Size:	265	24
	Text:	{
		Width:	265
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT4
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK4
	Position:	0	0
	Size:	60	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	1.875	0.6875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECKBTN4
	Position:	0	0
	Size:	22	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.6875	0.6875
		Color:	1	1	1
	}
}
Label:	{
	KeyName:	LAB_CHECK4
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT4
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDER4
	Position:	0	0
	Size:	300	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.75
		Color:	0.16	0.14	0.12
	}
}
SpriteHolder:	{
	KeyName:	SPR_BCGRBTN4
	Position:	0	0
	Size:	300	6
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.1875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDERBTN4
	Position:	0	0
	Size:	12	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.375	0.625
		Color:	1	0.95	0.85
	}
}
Label:	{
	KeyName:	LAB_SLIDER4
	Position:	0	0
	Size:	60	24
	Text:	{
		Width:	60
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SLIDEROPT4
	Position:	0	0
	Size:	300	24
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND4
	Position:	0	0
	Size:	200	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.875
		Color:	0.30	0.26	0.20
	}
}
Label:	{
	KeyName:	LAB_KEYBIND4
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT4
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE5
	Position:	0	0
	Size:	200	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.75
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_ARROW5
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_LINE5
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_ARROW5
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_LINE5
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
Button:	{
	KeyName:	BTN_CHOICE_L5
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R5
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Label:	{
	KeyName:	LAB_CHOICE5
	Position:	0	0
	Size:	265	24
	Text:	{
		Width:	265
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT5
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK5
	Position:	0	0
	Size:	60	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	1.875	0.6875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECKBTN5
	Position:	0	0
	Size:	22	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.6875	0.6875
		Color:	1	1	1
	}
}
Label:	{
	KeyName:	LAB_CHECK5
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT5
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDER5
	Position:	0	0
	Size:	300	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.75
		Color:	0.16	0.14	0.12
	}
}
SpriteHolder:	{
	KeyName:	SPR_BCGRBTN5
	Position:	0	0
	Size:	300	6
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.1875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDERBTN5
	Position:	0	0
	Size:	12	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.375	0.625
		Color:	1	0.95	0.85
	}
}
Label:	{
	KeyName:	LAB_SLIDER5
	Position:	0	0
	Size:	60	24
	Text:	{
		Width:	60
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SLIDEROPT5
	Position:	0	0
	Size:	300	24
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND5
	Position:	0	0
	Size:	200	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.875
		Color:	0.30	0.26	0.20
	}
}
Label:	{
	KeyName:	LAB_KEYBIND5
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT5
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE6
	Position:	0	0
	Size:	200	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.75
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_ARROW6
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_LINE6
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_ARROW6
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_LINE6
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
Button:	{
	KeyName:	BTN_CHOICE_L6
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R6
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Label:	{
	KeyName:	LAB_CHOICE6
	Position:	0	0
	Size:	265	24
	Text:	{
		Width:	265
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT6
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK6
	Position:	0	0
	Size:	60	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	1.875	0.6875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECKBTN6
	Position:	0	0
	Size:	22	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.6875	0.6875
		Color:	1	1	1
	}
}
Label:	{
	KeyName:	LAB_CHECK6
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT6
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDER6
	Position:	0	0
	Size:	300	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.75
		Color:	0.16	0.14	0.12
	}
}
SpriteHolder:	{
	KeyName:	SPR_BCGRBTN6
	Position:	0	0
	Size:	300	6
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.1875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDERBTN6
	Position:	0	0
	Size:	12	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.375	0.625
		Color:	1	0.95	0.85
	}
}
Label:	{
	KeyName:	LAB_SLIDER6
	Position:	0	0
	Size:	60	24
	Text:	{
		Width:	60
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SLIDEROPT6
	Position:	0	0
	Size:	300	24
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND6
	Position:	0	0
	Size:	200	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.875
		Color:	0.30	0.26	0.20
	}
}
Label:	{
	KeyName:	LAB_KEYBIND6
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT6
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE7
	Position:	0	0
	Size:	200	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.75
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_ARROW7
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_LINE7
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_ARROW7
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_LINE7
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
Button:	{
	KeyName:	BTN_CHOICE_L7
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R7
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Label:	{
	KeyName:	LAB_CHOICE7
	Position:	0	0
	Size:	265	24
	Text:	{
		Width:	265
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT7
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK7
	Position:	0	0
	Size:	60	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	1.875	0.6875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECKBTN7
	Position:	0	0
	Size:	22	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.6875	0.6875
		Color:	1	1	1
	}
}
Label:	{
	KeyName:	LAB_CHECK7
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT7
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDER7
	Position:	0	0
	Size:	300	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.75
		Color:	0.16	0.14	0.12
	}
}
SpriteHolder:	{
	KeyName:	SPR_BCGRBTN7
	Position:	0	0
	Size:	300	6
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.1875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDERBTN7
	Position:	0	0
	Size:	12	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.375	0.625
		Color:	1	0.95	0.85
	}
}
Label:	{
	KeyName:	LAB_SLIDER7
	Position:	0	0
	Size:	60	24
	Text:	{
		Width:	60
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SLIDEROPT7
	Position:	0	0
	Size:	300	24
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND7
	Position:	0	0
	Size:	200	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.875
		Color:	0.30	0.26	0.20
	}
}
Label:	{
	KeyName:	LAB_KEYBIND7
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT7
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE8
	Position:	0	0
	Size:	200	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.75
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_ARROW8
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_LINE8
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_ARROW8
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_LINE8
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
Button:	{
	KeyName:	BTN_CHOICE_L8
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R8
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Label:	{
	KeyName:	LAB_CHOICE8
	Position:	0	0
	Size:	265	24
	Text:	{
		Width:	265
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT8
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK8
	Position:	0	0
	Size:	60	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	1.875	0.6875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECKBTN8
	Position:	0	0
	Size:	22	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.6875	0.6875
		Color:	1	1	1
	}
}
Label:	{
	KeyName:	LAB_CHECK8
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT8
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDER8
	Position:	0	0
	Size:	300	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.75
		Color:	0.16	0.14	0.12
	}
}
SpriteHolder:	{
	KeyName:	SPR_BCGRBTN8
	Position:	0	0
	Size:	300	6
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.1875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDERBTN8
	Position:	0	0
	Size:	12	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.375	0.625
		Color:	1	0.95	0.85
	}
}
Label:	{
	KeyName:	LAB_SLIDER8
	Position:	0	0
	Size:	60	24
	Text:	{
		Width:	60
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SLIDEROPT8
	Position:	0	0
	Size:	300	24
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND8
	Position:	0	0
	Size:	200	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.875
		Color:	0.30	0.26	0.20
	}
}
Label:	{
	KeyName:	LAB_KEYBIND8
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT8
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE9
	Position:	0	0
	Size:	200	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.75
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_ARROW9
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_LINE9
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_ARROW9
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_LINE9
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
Button:	{
	KeyName:	BTN_CHOICE_L9
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R9
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Label:	{
	KeyName:	LAB_CHOICE9
	Position:	0	0
	Size:	265	24
	Text:	{
		Width:	265
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT9
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK9
	Position:	0	0
	Size:	60	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	1.875	0.6875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECKBTN9
	Position:	0	0
	Size:	22	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.6875	0.6875
		Color:	1	1	1
	}
}
Label:	{
	KeyName:	LAB_CHECK9
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT9
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDER9
	Position:	0	0
	Size:	300	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.75
		Color:	0.16	0.14	0.12
	}
}
SpriteHolder:	{
	KeyName:	SPR_BCGRBTN9
	Position:	0	0
	Size:	300	6
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.1875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDERBTN9
	Position:	0	0
	Size:	12	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.375	0.625
		Color:	1	0.95	0.85
	}
}
Label:	{
	KeyName:	LAB_SLIDER9
	Position:	0	0
	Size:	60	24
	Text:	{
		Width:	60
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SLIDEROPT9
	Position:	0	0
	Size:	300	24
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND9
	Position:	0	0
	Size:	200	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.875
		Color:	0.30	0.26	0.20
	}
}
Label:	{
	KeyName:	LAB_KEYBIND9
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT9
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE10
	Position:	0	0
	Size:	200	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.75
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_ARROW10
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_LEFT_BTN_LINE10
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_ARROW10
	Position:	0	0
	Size:	24	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.09375
		Color:	0.85	0.62	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_RIGHT_BTN_LINE10
	Position:	0	0
	Size:	100	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	3.125	0.75
		Color:	0.30	0.24	0.14
	}
}
Button:	{
	KeyName:	BTN_CHOICE_L10
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R10
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	0	0
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.75	0.75
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	3
		Width:	24
		Align:	taCenter
	}
}
Label:	{
	KeyName:	LAB_CHOICE10
	Position:	0	0
	Size:	265	24
	Text:	{
		Width:	265
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT10
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK10
	Position:	0	0
	Size:	60	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	1.875	0.6875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECKBTN10
	Position:	0	0
	Size:	22	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.6875	0.6875
		Color:	1	1	1
	}
}
Label:	{
	KeyName:	LAB_CHECK10
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT10
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDER10
	Position:	0	0
	Size:	300	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.75
		Color:	0.16	0.14	0.12
	}
}
SpriteHolder:	{
	KeyName:	SPR_BCGRBTN10
	Position:	0	0
	Size:	300	6
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	9.375	0.1875
		Color:	0.30	0.26	0.20
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDERBTN10
	Position:	0	0
	Size:	12	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	0.375	0.625
		Color:	1	0.95	0.85
	}
}
Label:	{
	KeyName:	LAB_SLIDER10
	Position:	0	0
	Size:	60	24
	Text:	{
		Width:	60
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SLIDEROPT10
	Position:	0	0
	Size:	300	24
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND10
	Position:	0	0
	Size:	200	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	6.25	0.875
		Color:	0.30	0.26	0.20
	}
}
Label:	{
	KeyName:	LAB_KEYBIND10
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT10
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TITLE_OPT0
	Position:	50	116
	Size:	300	30
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TITLE_OPT1
	Position:	50	152
	Size:	300	30
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TITLE_OPT2
	Position:	50	188
	Size:	300	30
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TITLE_OPT3
	Position:	50	224
	Size:	300	30
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TITLE_OPT4
	Position:	50	260
	Size:	300	30
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TITLE_OPT5
	Position:	50	296
	Size:	300	30
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TITLE_OPT6
	Position:	50	332
	Size:	300	30
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TITLE_OPT7
	Position:	50	368
	Size:	300	30
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TITLE_OPT8
	Position:	50	404
	Size:	300	30
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TITLE_OPT9
	Position:	50	440
	Size:	300	30
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TITLE_OPT10
	Position:	50	476
	Size:	300	30
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_NOTIFICATION
	Position:	40	520
	Size:	720	24
	Text:	{
		Width:	720
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_HOTKEYS
	Position:	40	556
	Size:	720	24
	Text:	{
		Width:	720
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CMD_0
	Position:	300	548
	Size:	150	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	4.6875	1.25
		Color:	0.30	0.26	0.20
	}
}
Button:	{
	KeyName:	BTN_EXIT_OPT
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	300	548
	Size:	150	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	4.6875	1.25
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	4.6875	1.25
		Color:	0.55	0.40	0.18
	}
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
	Position:	460	548
	Size:	150	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	4.6875	1.25
		Color:	0.30	0.26	0.20
	}
}
Button:	{
	KeyName:	BTN_REVERTOPT
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	460	548
	Size:	150	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	4.6875	1.25
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	4.6875	1.25
		Color:	0.55	0.40	0.18
	}
	Text:	{
		TextKN:	BTN_DEFAULT
		Trans:	0	10
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CMD_2
	Position:	620	548
	Size:	150	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	4.6875	1.25
		Color:	0.30	0.26	0.20
	}
}
Button:	{
	KeyName:	BTN_APPLYOPT
	Sound:	{
		Click:	ingame_ok
	}
	Position:	620	548
	Size:	150	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	4.6875	1.25
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	4.6875	1.25
		Color:	0.55	0.40	0.18
	}
	Text:	{
		TextKN:	BTN_APPLY
		Trans:	0	10
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
