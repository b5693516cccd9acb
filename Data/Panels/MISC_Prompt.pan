/* Panel 52: the text prompt. A question with a title, a text box for a save name, an
   input hint, a quantity slider and the cancel and accept buttons over a backdrop; the
   prompt's opener fills the texts. The picture is a region of Data\Textures\GUI\Popup.dds. */
KeyName:	PNL_PROMPT
Size:	600	240
Align:	aCenter
Button:	{
	KeyName:	BTN_BACKGROUND
	Type:	1
	Position:	0	20
	Size:	600	200
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	600	0	200
		Scale:	1	1
		Color:	0.10	0.08	0.06
	}
}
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
Label:	{
	KeyName:	LAB_INPUT_HINT
	Position:	50	132
	Size:	500	18
	Text:	{
		Text:	-
		Width:	500
		Font:	0
		Color:	0.80	0.76	0.68	1
	}
}
Slider:
{
	KeyName:	SLD_QUANTITY
	Position:	144	100
	Size:	312	24
	Horizontal:	1
	SliderPositionMax:	10
	SliderWidth:	24
	Button:
	{
		Position:	0	0
		Size:	24	24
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
