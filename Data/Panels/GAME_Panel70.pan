/* Panel 70: the pop-up list of the foliage brush's models, written by tools/make-editor-brush-panels.pl */
KeyName:	PNL_GAME70
Size:	120	112
Position:	0	0
Window:	{
	BorderStyle:	4
	Size:	120	112
	ColorA:	0.55	0.40	0.18
	ColorB:	0.10	0.09	0.08
	ColorC:	0.14	0.12	0.10
	ColorD:	0.30	0.24	0.16
}
Button:	{
	KeyName:	BTN_POPUP_0
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	2	2
	Size:	116	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	116	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	116	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	2
		Width:	116
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_POPUP_1
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	2	20
	Size:	116	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	116	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	116	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	2
		Width:	116
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_POPUP_2
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	2	38
	Size:	116	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	116	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	116	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	2
		Width:	116
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_POPUP_3
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	2	56
	Size:	116	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	116	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	116	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	2
		Width:	116
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_POPUP_4
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	2	74
	Size:	116	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	116	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	116	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	2
		Width:	116
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_POPUP_5
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	2	92
	Size:	116	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	116	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	116	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	2
		Width:	116
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
