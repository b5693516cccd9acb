/* Panel 51: the popup, the question box of the menus and of play. A 600 x 200 picture
   with a gold frame under a title bar, the message, a text box for the kinds that take a
   name, and the cancel, accept and close buttons; the popup places and fills them for
   each kind when it opens. The picture, the bar and the frame are regions of
   Data\Textures\GUI\Popup.dds. */
KeyName:	PNL_POPUP
Size:	600	240
Align:	aCenter
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	20
	Size:	600	200
	Sprite:	{
		Texture:	Data\Textures\GUI\Popup.dds
		SourceRect:	10	567	0	196
		Scale:	1.0772	1.0204
	}
}
Sprite3x3Holder:	{
	KeyName:	SP3_BACKGROUND
	Position:	8	20
	Size:	584	200
	Sprite:	{
		Texture:	Data\Textures\GUI\Popup.dds
		SourceRect:	48	64	200	216
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\Popup.dds
		SourceRect:	64	80	200	216
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\Popup.dds
		SourceRect:	80	96	200	216
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\Popup.dds
		SourceRect:	48	64	216	232
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\Popup.dds
		SourceRect:	64	80	216	232
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\Popup.dds
		SourceRect:	80	96	216	232
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\Popup.dds
		SourceRect:	48	64	232	248
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\Popup.dds
		SourceRect:	64	80	232	248
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\Popup.dds
		SourceRect:	80	96	232	248
	}
}
Sprite3x1Holder:	{
	KeyName:	SPR31_STATUS_BAR
	Position:	0	10
	Size:	600	36
	Sprite:	{
		Texture:	Data\Textures\GUI\Popup.dds
		SourceRect:	0	16	200	236
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\Popup.dds
		SourceRect:	16	32	200	236
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\Popup.dds
		SourceRect:	32	48	200	236
	}
}
Label:	{
	KeyName:	LAB_TITLE
	Position:	40	18
	Size:	520	24
	Text:	{
		TextKN:	CAP_Confirm
		Width:	520
		Align:	taCenter
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
Button:	{
	KeyName:	BTN_CLOSE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	555	16
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	0.36	0.16	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	0.62	0.26	0.14
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	X
		Trans:	0	4
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION
	Position:	50	48
	Size:	500	20
	Text:	{
		Text:	-
		Width:	500
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
Label:	{
	KeyName:	LAB_TEXT
	Position:	50	68
	Size:	500	76
	Text:	{
		Text:	-
		Width:	500
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
Label:	{
	KeyName:	LAB_TEXT_BIG
	Position:	50	68
	Size:	500	76
	Text:	{
		Text:	-
		Width:	500
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
EditBox:	{
	KeyName:	EDB_TEXTBOX
	Type:	1
	Position:	144	92
	Size:	312	36
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	3	0	36
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	36
		Scale:	1	1
		Color:	0.20	0.15	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	3	0	36
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	12	10
		Width:	288
		Font:	0
		Color:	1	0.95	0.85	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Trans:	12	8
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
Button:	{
	KeyName:	BTN_CANCEL
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	82	151
	Size:	212	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	212	0	40
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	212	0	40
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	212	0	40
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		TextKN:	BTN_CANCEL
		Trans:	0	10
		Width:	212
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ACCEPT
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	308	151
	Size:	212	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	212	0	40
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	212	0	40
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	212	0	40
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		TextKN:	BTN_OK
		Trans:	0	10
		Width:	212
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
