/* Panel 5: the game-speed bar. Laid out so far are the speed number and the pause and
   play buttons, which the hot keys keep up to date; the speed steps and the warning line
   come with the bar's own update. */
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
