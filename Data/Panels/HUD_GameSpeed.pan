/* Panel 5: the game-speed bar. Laid out so far are the speed number, the pause and play
   buttons, which the hot keys keep up to date, and the warning line above the bar, placed
   by its own update; the speed steps and the grid notice come with the bar's buttons. */
KeyName:	PNL_GAMESPEED
Size:	160	40
Label:	{
	KeyName:	LAB_SPEED
	Position:	48	10
	Size:	40	20
	Text:	{
		Text:	1
		Width:	40
		Align:	taCenter
		Font:	0
		Color:	0.95	0.90	0.80	1
	}
}
Button:	{
	KeyName:	BTN_PAUSE
	Type:	1
	Position:	8	8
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
}
Button:	{
	KeyName:	BTN_PLAY
	Type:	1
	Position:	8	8
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	0.16	0.36	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	0.26	0.62	0.14
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
}
Label:	{
	KeyName:	LAB_WARNING
	Position:	0	-27
	Size:	436	20
	Text:	{
		Text:	-
		Width:	436
		Align:	taLeft
		Font:	0
		Color:	1	0.92	0.70	1
	}
}
