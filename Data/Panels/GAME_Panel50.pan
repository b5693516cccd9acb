/* Panel 50: the scroll-text panel. A long text picture (SPR_TEXT) scrolled by the slider at
   the right, the mouse wheel or the page keys; Apply goes on to the main menu, Cancel quits. */
KeyName:	PNL_SCROLLTEXT
Position:	460	140
Size:	1000	800
SpriteHolder:	{
	KeyName:	SPR_SCROLL_PLATE
	Position:	0	0
	Size:	1000	800
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1000	0	800
		Scale:	1	1
		Color:	0.07	0.06	0.05
		Transparent:	0.9
	}
}
SpriteHolder:	{
	KeyName:	SPR_TEXT
	Position:	63	70
	Size:	860	1400
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	860	0	1400
		Scale:	1	1
		Color:	0.86	0.78	0.62
	}
}
Slider:
{
	KeyName:	SLD_SLIDER
	Position:	950	70
	Size:	24	620
	Horizontal:	0
	SliderPositionMax:	780
	SliderWidth:	40
	Button:
	{
		Position:	0	0
		Size:	24	40
	}
}
Button:	{
	KeyName:	BTN_APPLY
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	540	720
	Size:	200	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	44
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	44
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	44
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		TextKN:	BTN_OK
		Trans:	0	12
		Width:	200
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CANCEL
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	760	720
	Size:	200	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	44
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	44
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	44
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		TextKN:	BTN_CANCEL
		Trans:	0	12
		Width:	200
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
