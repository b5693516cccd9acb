/* Panel 5: the game-speed bar: the speed number, one level down, pause and play (one place,
   one of them shown), one level up, the warning line above the bar, placed by its own
   update, and the notice of the grid overlay that is switched on. The code places the
   buttons. */
KeyName:	PNL_GAMESPEED
Size:	186	40
Label:	{
	KeyName:	LAB_SPEED
	Position:	4	10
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
Button:	{
	KeyName:	BTN_FASTFORWARD_DEC
	Type:	1
	Position:	8	8
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	<
		Trans:	0	4
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_FASTFORWARD_INC
	Type:	1
	Position:	8	8
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	>
		Trans:	0	4
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_GRID_NOTIFICATION
	Position:	0	44
	Size:	300	20
	Text:	{
		Text:	-
		Width:	300
		Align:	taLeft
		Font:	0
		Color:	1	0.92	0.70	1
	}
}
