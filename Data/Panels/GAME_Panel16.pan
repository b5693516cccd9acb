/* Panel 16: the annual log. Ten lines of the chronicle over a dark page, the slider of the
   scroll position at the right and the close button; the code clones the line prototype
   into the ten lines and their bullets. */
KeyName:	PNL_ANNUALLOG
Size:	400	319
Align:	aCenter
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	400	319
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	400	0	319
		Scale:	1	1
		Color:	0.14	0.11	0.08
	}
}
Label:	{
	KeyName:	LAB_TITLE
	Position:	20	12
	Size:	360	24
	Text:	{
		TextKN:	CAP_AnnualLog
		Width:	360
		Align:	taCenter
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
Label:	{
	KeyName:	LAB_NOTE_0
	Position:	44	47
	Size:	330	26
	Text:	{
		Text:	-
		Width:	330
		Font:	0
		Color:	1	1	0.84	1
	}
}
Slider:	{
	KeyName:	SLD_ENTRY_BAR
	Position:	380	50
	Size:	12	250
	SliderWidth:	16
	Button:	{
		Position:	0	0
		Size:	12	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	12	0	16
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
}
Button:	{
	KeyName:	BTN_CLOSE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	370	8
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
