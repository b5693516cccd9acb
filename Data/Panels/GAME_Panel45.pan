/* Panel 45: the options menu, written by tools/make-options-panel.pl. Four tabs over one
   option list whose lines show the caption and, for key bindings, the key; the numbered
   control sets below are driven by the option rows over the choice, check and slider lines. */
KeyName:	PNL_OPTIONS
Size:	880	720
Align:	aCenter
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	880	720
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	27.5	22.5
		Color:	0.10	0.09	0.08
	}
}
RadioButton:	{
	KeyName:	RBT_CONFIG
	Position:	40	12
	Size:	180	36
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	180	36
	}
	/* the checked tab's strip; the caption after it shows in every state */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	5.625	1.125
		Color:	0.55	0.40	0.18
	}
	Text:	{
		TextKN:	OPT_TITLE_CONTROLS
		Trans:	0	8
		Width:	180
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_INTERFACE
	Position:	240	12
	Size:	180	36
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	180	36
	}
	/* the checked tab's strip; the caption after it shows in every state */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	5.625	1.125
		Color:	0.55	0.40	0.18
	}
	Text:	{
		TextKN:	OPT_TITLE_GENERAL
		Trans:	0	8
		Width:	180
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIDEO
	Position:	440	12
	Size:	180	36
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	180	36
	}
	/* the checked tab's strip; the caption after it shows in every state */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	5.625	1.125
		Color:	0.55	0.40	0.18
	}
	Text:	{
		TextKN:	OPT_TITLE_VIDEO
		Trans:	0	8
		Width:	180
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_AUDIO
	Position:	640	12
	Size:	180	36
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	180	36
	}
	/* the checked tab's strip; the caption after it shows in every state */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	5.625	1.125
		Color:	0.55	0.40	0.18
	}
	Text:	{
		TextKN:	OPT_TITLE_AUDIO
		Trans:	0	8
		Width:	180
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_LIST_FRAME
	Position:	40	60
	Size:	800	480
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	25	15
		Color:	0.16	0.14	0.12
	}
}
/* Ten lines of 48 pixels show at a time: the caption cell, then the value cell */
SmoothScrollListBox:	{
	KeyName:	LSB_OPTIONS
	Position:	40	60
	Size:	800	480
	ListCellNo:	10
	ListCellOffset:	48
	ListCell:	{
		Size:	800	48
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	25	1.4375
			Color:	0.16	0.14	0.11
		}
		Text:	{
			Text:	-
			Trans:	12	14
			Width:	360
			Color:	1	0.95	0.85	1
		}
		Text:	{
			Text:	-
			Trans:	400	14
			Width:	300
			Color:	1	0.85	0.55	1
		}
		Sort:	ROLLOVER
		Size:	800	48
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	25	1.4375
			Color:	0.22	0.19	0.14
		}
		Text:	{
			Text:	-
			Trans:	12	14
			Width:	360
			Color:	1	0.95	0.85	1
		}
		Text:	{
			Text:	-
			Trans:	400	14
			Width:	300
			Color:	1	0.85	0.55	1
		}
		Sort:	SELECT
		Size:	800	48
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	25	1.4375
			Color:	0.36	0.28	0.16
		}
		Text:	{
			Text:	-
			Trans:	12	14
			Width:	360
			Color:	1	0.95	0.85	1
		}
		Text:	{
			Text:	-
			Trans:	400	14
			Width:	300
			Color:	1	0.85	0.55	1
		}
		Sort:	SPECIAL
		Size:	800	48
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	25	1.4375
			Color:	0.10	0.09	0.07
		}
		Text:	{
			Text:	-
			Trans:	12	14
			Width:	360
			Color:	1	0.95	0.85	1
		}
		Text:	{
			Text:	-
			Trans:	400	14
			Width:	300
			Color:	1	0.85	0.55	1
		}
	}
}
Label:	{
	KeyName:	LAB_TESTLABEL
	Position:	52	620
	Size:	360	24
	Text:	{
		Width:	360
		Color:	1	0.95	0.85	0
	}
}
Button:	{
	KeyName:	BTN_APPLY
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	40	560
	Size:	240	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	7.5	1.375
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	7.5	1.375
		Color:	0.55	0.40	0.18
	}
	Text:	{
		TextKN:	BTN_APPLY
		Trans:	0	12
		Width:	240
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_DEFAULT
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	320	560
	Size:	240	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	7.5	1.375
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	7.5	1.375
		Color:	0.55	0.40	0.18
	}
	Text:	{
		TextKN:	BTN_DEFAULT
		Trans:	0	12
		Width:	240
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CANCEL
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	600	560
	Size:	240	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	7.5	1.375
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	7.5	1.375
		Color:	0.55	0.40	0.18
	}
	Text:	{
		TextKN:	BTN_CANCEL
		Trans:	0	12
		Width:	240
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_HINT_BACKGROUND
	Position:	240	660
	Size:	400	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	12.5	1.375
		Color:	0.32	0.22	0.12
	}
}
Label:	{
	KeyName:	LAB_HINT_SAVED
	Position:	240	680
	Size:	400	24
	Text:	{
		Align:	taCenter
		Width:	400
		Color:	1	0.95	0.85	1
	}
}
/* The control sets of the option rows */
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
	KeyName:	SPR_SLIDER11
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
	KeyName:	SPR_BCGRBTN11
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
	KeyName:	SPR_SLIDERBTN11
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
	KeyName:	LAB_SLIDER11
	Position:	0	0
	Size:	60	24
	Text:	{
		Width:	60
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SLIDEROPT11
	Position:	0	0
	Size:	300	24
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDER12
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
	KeyName:	SPR_BCGRBTN12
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
	KeyName:	SPR_SLIDERBTN12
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
	KeyName:	LAB_SLIDER12
	Position:	0	0
	Size:	60	24
	Text:	{
		Width:	60
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SLIDEROPT12
	Position:	0	0
	Size:	300	24
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDER13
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
	KeyName:	SPR_BCGRBTN13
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
	KeyName:	SPR_SLIDERBTN13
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
	KeyName:	LAB_SLIDER13
	Position:	0	0
	Size:	60	24
	Text:	{
		Width:	60
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SLIDEROPT13
	Position:	0	0
	Size:	300	24
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDER14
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
	KeyName:	SPR_BCGRBTN14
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
	KeyName:	SPR_SLIDERBTN14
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
	KeyName:	LAB_SLIDER14
	Position:	0	0
	Size:	60	24
	Text:	{
		Width:	60
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SLIDEROPT14
	Position:	0	0
	Size:	300	24
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDER15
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
	KeyName:	SPR_BCGRBTN15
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
	KeyName:	SPR_SLIDERBTN15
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
	KeyName:	LAB_SLIDER15
	Position:	0	0
	Size:	60	24
	Text:	{
		Width:	60
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SLIDEROPT15
	Position:	0	0
	Size:	300	24
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDER16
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
	KeyName:	SPR_BCGRBTN16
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
	KeyName:	SPR_SLIDERBTN16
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
	KeyName:	LAB_SLIDER16
	Position:	0	0
	Size:	60	24
	Text:	{
		Width:	60
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SLIDEROPT16
	Position:	0	0
	Size:	300	24
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDER17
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
	KeyName:	SPR_BCGRBTN17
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
	KeyName:	SPR_SLIDERBTN17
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
	KeyName:	LAB_SLIDER17
	Position:	0	0
	Size:	60	24
	Text:	{
		Width:	60
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SLIDEROPT17
	Position:	0	0
	Size:	300	24
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDER18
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
	KeyName:	SPR_BCGRBTN18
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
	KeyName:	SPR_SLIDERBTN18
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
	KeyName:	LAB_SLIDER18
	Position:	0	0
	Size:	60	24
	Text:	{
		Width:	60
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SLIDEROPT18
	Position:	0	0
	Size:	300	24
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SLIDER19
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
	KeyName:	SPR_BCGRBTN19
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
	KeyName:	SPR_SLIDERBTN19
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
	KeyName:	LAB_SLIDER19
	Position:	0	0
	Size:	60	24
	Text:	{
		Width:	60
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SLIDEROPT19
	Position:	0	0
	Size:	300	24
	Text:	{
		Width:	300
		Color:	1	0.95	0.85	1
	}
}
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE0
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE1
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE2
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE3
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE4
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE5
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE6
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE7
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE8
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE9
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE10
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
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
	KeyName:	SPR_CHOICE11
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
	KeyName:	SPR_LEFT_BTN_ARROW11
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
	KeyName:	SPR_LEFT_BTN_LINE11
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
	KeyName:	SPR_RIGHT_BTN_ARROW11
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
	KeyName:	SPR_RIGHT_BTN_LINE11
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
	KeyName:	BTN_CHOICE_L11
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R11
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE11
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT11
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE12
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
	KeyName:	SPR_LEFT_BTN_ARROW12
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
	KeyName:	SPR_LEFT_BTN_LINE12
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
	KeyName:	SPR_RIGHT_BTN_ARROW12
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
	KeyName:	SPR_RIGHT_BTN_LINE12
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
	KeyName:	BTN_CHOICE_L12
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R12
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE12
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT12
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE13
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
	KeyName:	SPR_LEFT_BTN_ARROW13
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
	KeyName:	SPR_LEFT_BTN_LINE13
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
	KeyName:	SPR_RIGHT_BTN_ARROW13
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
	KeyName:	SPR_RIGHT_BTN_LINE13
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
	KeyName:	BTN_CHOICE_L13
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R13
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE13
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT13
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE14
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
	KeyName:	SPR_LEFT_BTN_ARROW14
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
	KeyName:	SPR_LEFT_BTN_LINE14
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
	KeyName:	SPR_RIGHT_BTN_ARROW14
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
	KeyName:	SPR_RIGHT_BTN_LINE14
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
	KeyName:	BTN_CHOICE_L14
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R14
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE14
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT14
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE15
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
	KeyName:	SPR_LEFT_BTN_ARROW15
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
	KeyName:	SPR_LEFT_BTN_LINE15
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
	KeyName:	SPR_RIGHT_BTN_ARROW15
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
	KeyName:	SPR_RIGHT_BTN_LINE15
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
	KeyName:	BTN_CHOICE_L15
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R15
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE15
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT15
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE16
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
	KeyName:	SPR_LEFT_BTN_ARROW16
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
	KeyName:	SPR_LEFT_BTN_LINE16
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
	KeyName:	SPR_RIGHT_BTN_ARROW16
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
	KeyName:	SPR_RIGHT_BTN_LINE16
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
	KeyName:	BTN_CHOICE_L16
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R16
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE16
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT16
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE17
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
	KeyName:	SPR_LEFT_BTN_ARROW17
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
	KeyName:	SPR_LEFT_BTN_LINE17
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
	KeyName:	SPR_RIGHT_BTN_ARROW17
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
	KeyName:	SPR_RIGHT_BTN_LINE17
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
	KeyName:	BTN_CHOICE_L17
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R17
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE17
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT17
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE18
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
	KeyName:	SPR_LEFT_BTN_ARROW18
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
	KeyName:	SPR_LEFT_BTN_LINE18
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
	KeyName:	SPR_RIGHT_BTN_ARROW18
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
	KeyName:	SPR_RIGHT_BTN_LINE18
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
	KeyName:	BTN_CHOICE_L18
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R18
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE18
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT18
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE19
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
	KeyName:	SPR_LEFT_BTN_ARROW19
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
	KeyName:	SPR_LEFT_BTN_LINE19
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
	KeyName:	SPR_RIGHT_BTN_ARROW19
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
	KeyName:	SPR_RIGHT_BTN_LINE19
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
	KeyName:	BTN_CHOICE_L19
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R19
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE19
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT19
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE20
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
	KeyName:	SPR_LEFT_BTN_ARROW20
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
	KeyName:	SPR_LEFT_BTN_LINE20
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
	KeyName:	SPR_RIGHT_BTN_ARROW20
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
	KeyName:	SPR_RIGHT_BTN_LINE20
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
	KeyName:	BTN_CHOICE_L20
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R20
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE20
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT20
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE21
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
	KeyName:	SPR_LEFT_BTN_ARROW21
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
	KeyName:	SPR_LEFT_BTN_LINE21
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
	KeyName:	SPR_RIGHT_BTN_ARROW21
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
	KeyName:	SPR_RIGHT_BTN_LINE21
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
	KeyName:	BTN_CHOICE_L21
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R21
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE21
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT21
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE22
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
	KeyName:	SPR_LEFT_BTN_ARROW22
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
	KeyName:	SPR_LEFT_BTN_LINE22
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
	KeyName:	SPR_RIGHT_BTN_ARROW22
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
	KeyName:	SPR_RIGHT_BTN_LINE22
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
	KeyName:	BTN_CHOICE_L22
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R22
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE22
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT22
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE23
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
	KeyName:	SPR_LEFT_BTN_ARROW23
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
	KeyName:	SPR_LEFT_BTN_LINE23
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
	KeyName:	SPR_RIGHT_BTN_ARROW23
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
	KeyName:	SPR_RIGHT_BTN_LINE23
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
	KeyName:	BTN_CHOICE_L23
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R23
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE23
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT23
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE24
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
	KeyName:	SPR_LEFT_BTN_ARROW24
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
	KeyName:	SPR_LEFT_BTN_LINE24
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
	KeyName:	SPR_RIGHT_BTN_ARROW24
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
	KeyName:	SPR_RIGHT_BTN_LINE24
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
	KeyName:	BTN_CHOICE_L24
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R24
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE24
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT24
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE25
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
	KeyName:	SPR_LEFT_BTN_ARROW25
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
	KeyName:	SPR_LEFT_BTN_LINE25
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
	KeyName:	SPR_RIGHT_BTN_ARROW25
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
	KeyName:	SPR_RIGHT_BTN_LINE25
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
	KeyName:	BTN_CHOICE_L25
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R25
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE25
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT25
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE26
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
	KeyName:	SPR_LEFT_BTN_ARROW26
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
	KeyName:	SPR_LEFT_BTN_LINE26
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
	KeyName:	SPR_RIGHT_BTN_ARROW26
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
	KeyName:	SPR_RIGHT_BTN_LINE26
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
	KeyName:	BTN_CHOICE_L26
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R26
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE26
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT26
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE27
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
	KeyName:	SPR_LEFT_BTN_ARROW27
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
	KeyName:	SPR_LEFT_BTN_LINE27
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
	KeyName:	SPR_RIGHT_BTN_ARROW27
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
	KeyName:	SPR_RIGHT_BTN_LINE27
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
	KeyName:	BTN_CHOICE_L27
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R27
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE27
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT27
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE28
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
	KeyName:	SPR_LEFT_BTN_ARROW28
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
	KeyName:	SPR_LEFT_BTN_LINE28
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
	KeyName:	SPR_RIGHT_BTN_ARROW28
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
	KeyName:	SPR_RIGHT_BTN_LINE28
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
	KeyName:	BTN_CHOICE_L28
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R28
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE28
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT28
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE29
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
	KeyName:	SPR_LEFT_BTN_ARROW29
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
	KeyName:	SPR_LEFT_BTN_LINE29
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
	KeyName:	SPR_RIGHT_BTN_ARROW29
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
	KeyName:	SPR_RIGHT_BTN_LINE29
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
	KeyName:	BTN_CHOICE_L29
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R29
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE29
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT29
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE30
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
	KeyName:	SPR_LEFT_BTN_ARROW30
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
	KeyName:	SPR_LEFT_BTN_LINE30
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
	KeyName:	SPR_RIGHT_BTN_ARROW30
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
	KeyName:	SPR_RIGHT_BTN_LINE30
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
	KeyName:	BTN_CHOICE_L30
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R30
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE30
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT30
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE31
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
	KeyName:	SPR_LEFT_BTN_ARROW31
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
	KeyName:	SPR_LEFT_BTN_LINE31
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
	KeyName:	SPR_RIGHT_BTN_ARROW31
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
	KeyName:	SPR_RIGHT_BTN_LINE31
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
	KeyName:	BTN_CHOICE_L31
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R31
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE31
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT31
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE32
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
	KeyName:	SPR_LEFT_BTN_ARROW32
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
	KeyName:	SPR_LEFT_BTN_LINE32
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
	KeyName:	SPR_RIGHT_BTN_ARROW32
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
	KeyName:	SPR_RIGHT_BTN_LINE32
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
	KeyName:	BTN_CHOICE_L32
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R32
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE32
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT32
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE33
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
	KeyName:	SPR_LEFT_BTN_ARROW33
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
	KeyName:	SPR_LEFT_BTN_LINE33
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
	KeyName:	SPR_RIGHT_BTN_ARROW33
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
	KeyName:	SPR_RIGHT_BTN_LINE33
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
	KeyName:	BTN_CHOICE_L33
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R33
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE33
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT33
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE34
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
	KeyName:	SPR_LEFT_BTN_ARROW34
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
	KeyName:	SPR_LEFT_BTN_LINE34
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
	KeyName:	SPR_RIGHT_BTN_ARROW34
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
	KeyName:	SPR_RIGHT_BTN_LINE34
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
	KeyName:	BTN_CHOICE_L34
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R34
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE34
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT34
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE35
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
	KeyName:	SPR_LEFT_BTN_ARROW35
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
	KeyName:	SPR_LEFT_BTN_LINE35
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
	KeyName:	SPR_RIGHT_BTN_ARROW35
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
	KeyName:	SPR_RIGHT_BTN_LINE35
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
	KeyName:	BTN_CHOICE_L35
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R35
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE35
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT35
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE36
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
	KeyName:	SPR_LEFT_BTN_ARROW36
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
	KeyName:	SPR_LEFT_BTN_LINE36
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
	KeyName:	SPR_RIGHT_BTN_ARROW36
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
	KeyName:	SPR_RIGHT_BTN_LINE36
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
	KeyName:	BTN_CHOICE_L36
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R36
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE36
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT36
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE37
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
	KeyName:	SPR_LEFT_BTN_ARROW37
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
	KeyName:	SPR_LEFT_BTN_LINE37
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
	KeyName:	SPR_RIGHT_BTN_ARROW37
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
	KeyName:	SPR_RIGHT_BTN_LINE37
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
	KeyName:	BTN_CHOICE_L37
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R37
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE37
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT37
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE38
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
	KeyName:	SPR_LEFT_BTN_ARROW38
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
	KeyName:	SPR_LEFT_BTN_LINE38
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
	KeyName:	SPR_RIGHT_BTN_ARROW38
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
	KeyName:	SPR_RIGHT_BTN_LINE38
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
	KeyName:	BTN_CHOICE_L38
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R38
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE38
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT38
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHOICE39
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
	KeyName:	SPR_LEFT_BTN_ARROW39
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
	KeyName:	SPR_LEFT_BTN_LINE39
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
	KeyName:	SPR_RIGHT_BTN_ARROW39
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
	KeyName:	SPR_RIGHT_BTN_LINE39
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
	KeyName:	BTN_CHOICE_L39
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
		Text:	<
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CHOICE_R39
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
		Text:	>
		Trans:	0	3
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE39
	Position:	0	0
	Size:	265	24
	Text:	{
		Align:	taCenter
		Width:	265
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHOICE_OPT39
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
	KeyName:	SPR_CHECK11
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
	KeyName:	SPR_CHECKBTN11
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
	KeyName:	LAB_CHECK11
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT11
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK12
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
	KeyName:	SPR_CHECKBTN12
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
	KeyName:	LAB_CHECK12
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT12
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK13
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
	KeyName:	SPR_CHECKBTN13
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
	KeyName:	LAB_CHECK13
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT13
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK14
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
	KeyName:	SPR_CHECKBTN14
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
	KeyName:	LAB_CHECK14
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT14
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK15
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
	KeyName:	SPR_CHECKBTN15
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
	KeyName:	LAB_CHECK15
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT15
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK16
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
	KeyName:	SPR_CHECKBTN16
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
	KeyName:	LAB_CHECK16
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT16
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK17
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
	KeyName:	SPR_CHECKBTN17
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
	KeyName:	LAB_CHECK17
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT17
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK18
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
	KeyName:	SPR_CHECKBTN18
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
	KeyName:	LAB_CHECK18
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT18
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK19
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
	KeyName:	SPR_CHECKBTN19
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
	KeyName:	LAB_CHECK19
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT19
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK20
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
	KeyName:	SPR_CHECKBTN20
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
	KeyName:	LAB_CHECK20
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT20
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK21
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
	KeyName:	SPR_CHECKBTN21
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
	KeyName:	LAB_CHECK21
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT21
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK22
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
	KeyName:	SPR_CHECKBTN22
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
	KeyName:	LAB_CHECK22
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT22
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK23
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
	KeyName:	SPR_CHECKBTN23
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
	KeyName:	LAB_CHECK23
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT23
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK24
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
	KeyName:	SPR_CHECKBTN24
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
	KeyName:	LAB_CHECK24
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT24
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK25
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
	KeyName:	SPR_CHECKBTN25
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
	KeyName:	LAB_CHECK25
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT25
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK26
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
	KeyName:	SPR_CHECKBTN26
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
	KeyName:	LAB_CHECK26
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT26
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK27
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
	KeyName:	SPR_CHECKBTN27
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
	KeyName:	LAB_CHECK27
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT27
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK28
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
	KeyName:	SPR_CHECKBTN28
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
	KeyName:	LAB_CHECK28
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT28
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK29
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
	KeyName:	SPR_CHECKBTN29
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
	KeyName:	LAB_CHECK29
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT29
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK30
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
	KeyName:	SPR_CHECKBTN30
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
	KeyName:	LAB_CHECK30
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT30
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK31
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
	KeyName:	SPR_CHECKBTN31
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
	KeyName:	LAB_CHECK31
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT31
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK32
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
	KeyName:	SPR_CHECKBTN32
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
	KeyName:	LAB_CHECK32
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT32
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK33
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
	KeyName:	SPR_CHECKBTN33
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
	KeyName:	LAB_CHECK33
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT33
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK34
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
	KeyName:	SPR_CHECKBTN34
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
	KeyName:	LAB_CHECK34
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT34
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK35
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
	KeyName:	SPR_CHECKBTN35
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
	KeyName:	LAB_CHECK35
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT35
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK36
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
	KeyName:	SPR_CHECKBTN36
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
	KeyName:	LAB_CHECK36
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT36
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK37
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
	KeyName:	SPR_CHECKBTN37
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
	KeyName:	LAB_CHECK37
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT37
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK38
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
	KeyName:	SPR_CHECKBTN38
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
	KeyName:	LAB_CHECK38
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT38
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CHECK39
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
	KeyName:	SPR_CHECKBTN39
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
	KeyName:	LAB_CHECK39
	Position:	0	0
	Size:	80	24
	Text:	{
		Width:	80
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHECKOPT39
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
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
SpriteHolder:	{
	KeyName:	SPR_KEYBIND11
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
	KeyName:	LAB_KEYBIND11
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT11
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND12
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
	KeyName:	LAB_KEYBIND12
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT12
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND13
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
	KeyName:	LAB_KEYBIND13
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT13
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND14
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
	KeyName:	LAB_KEYBIND14
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT14
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND15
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
	KeyName:	LAB_KEYBIND15
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT15
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND16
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
	KeyName:	LAB_KEYBIND16
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT16
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND17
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
	KeyName:	LAB_KEYBIND17
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT17
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND18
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
	KeyName:	LAB_KEYBIND18
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT18
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND19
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
	KeyName:	LAB_KEYBIND19
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT19
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND20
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
	KeyName:	LAB_KEYBIND20
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT20
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND21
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
	KeyName:	LAB_KEYBIND21
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT21
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND22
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
	KeyName:	LAB_KEYBIND22
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT22
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND23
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
	KeyName:	LAB_KEYBIND23
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT23
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND24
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
	KeyName:	LAB_KEYBIND24
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT24
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND25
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
	KeyName:	LAB_KEYBIND25
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT25
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND26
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
	KeyName:	LAB_KEYBIND26
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT26
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND27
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
	KeyName:	LAB_KEYBIND27
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT27
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND28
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
	KeyName:	LAB_KEYBIND28
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT28
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND29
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
	KeyName:	LAB_KEYBIND29
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT29
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND30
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
	KeyName:	LAB_KEYBIND30
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT30
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND31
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
	KeyName:	LAB_KEYBIND31
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT31
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND32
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
	KeyName:	LAB_KEYBIND32
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT32
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND33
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
	KeyName:	LAB_KEYBIND33
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT33
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND34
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
	KeyName:	LAB_KEYBIND34
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT34
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND35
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
	KeyName:	LAB_KEYBIND35
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT35
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND36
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
	KeyName:	LAB_KEYBIND36
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT36
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND37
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
	KeyName:	LAB_KEYBIND37
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT37
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND38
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
	KeyName:	LAB_KEYBIND38
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT38
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND39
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
	KeyName:	LAB_KEYBIND39
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT39
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND40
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
	KeyName:	LAB_KEYBIND40
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT40
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND41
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
	KeyName:	LAB_KEYBIND41
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT41
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND42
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
	KeyName:	LAB_KEYBIND42
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT42
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND43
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
	KeyName:	LAB_KEYBIND43
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT43
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND44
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
	KeyName:	LAB_KEYBIND44
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT44
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND45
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
	KeyName:	LAB_KEYBIND45
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT45
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND46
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
	KeyName:	LAB_KEYBIND46
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT46
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND47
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
	KeyName:	LAB_KEYBIND47
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT47
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND48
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
	KeyName:	LAB_KEYBIND48
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT48
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND49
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
	KeyName:	LAB_KEYBIND49
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT49
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND50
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
	KeyName:	LAB_KEYBIND50
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT50
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND51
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
	KeyName:	LAB_KEYBIND51
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT51
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND52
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
	KeyName:	LAB_KEYBIND52
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT52
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND53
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
	KeyName:	LAB_KEYBIND53
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT53
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND54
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
	KeyName:	LAB_KEYBIND54
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT54
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND55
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
	KeyName:	LAB_KEYBIND55
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT55
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND56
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
	KeyName:	LAB_KEYBIND56
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT56
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND57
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
	KeyName:	LAB_KEYBIND57
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT57
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND58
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
	KeyName:	LAB_KEYBIND58
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT58
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND59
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
	KeyName:	LAB_KEYBIND59
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT59
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND60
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
	KeyName:	LAB_KEYBIND60
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT60
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND61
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
	KeyName:	LAB_KEYBIND61
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT61
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND62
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
	KeyName:	LAB_KEYBIND62
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT62
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND63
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
	KeyName:	LAB_KEYBIND63
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT63
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND64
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
	KeyName:	LAB_KEYBIND64
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT64
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND65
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
	KeyName:	LAB_KEYBIND65
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT65
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND66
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
	KeyName:	LAB_KEYBIND66
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT66
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND67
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
	KeyName:	LAB_KEYBIND67
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT67
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND68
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
	KeyName:	LAB_KEYBIND68
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT68
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND69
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
	KeyName:	LAB_KEYBIND69
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT69
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND70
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
	KeyName:	LAB_KEYBIND70
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT70
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND71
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
	KeyName:	LAB_KEYBIND71
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT71
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND72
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
	KeyName:	LAB_KEYBIND72
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT72
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND73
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
	KeyName:	LAB_KEYBIND73
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT73
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND74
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
	KeyName:	LAB_KEYBIND74
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT74
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND75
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
	KeyName:	LAB_KEYBIND75
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT75
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND76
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
	KeyName:	LAB_KEYBIND76
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT76
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND77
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
	KeyName:	LAB_KEYBIND77
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT77
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND78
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
	KeyName:	LAB_KEYBIND78
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT78
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_KEYBIND79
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
	KeyName:	LAB_KEYBIND79
	Position:	0	0
	Size:	190	24
	Text:	{
		Width:	190
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_KEYBIND_OPT79
	Position:	0	0
	Size:	340	24
	Text:	{
		Width:	340
		Color:	1	0.95	0.85	1
	}
}
