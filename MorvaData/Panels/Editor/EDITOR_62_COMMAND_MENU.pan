/* Editor panel 62 (Menu), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_COMMAND_MENU
Position:	0	0
Size:	160	150
Button:	{
	KeyName:	BTN_ENTRY_0
	Type:	1
	Position:	0	0
	Size:	160	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	24
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	24
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	24
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	4
		Width:	160
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ENTRY_1
	Type:	1
	Position:	0	25
	Size:	160	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	24
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	24
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	24
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	4
		Width:	160
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ENTRY_2
	Type:	1
	Position:	0	50
	Size:	160	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	24
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	24
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	24
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	4
		Width:	160
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ENTRY_3
	Type:	1
	Position:	0	75
	Size:	160	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	24
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	24
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	24
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	4
		Width:	160
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ENTRY_4
	Type:	1
	Position:	0	100
	Size:	160	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	24
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	24
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	24
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	4
		Width:	160
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ENTRY_5
	Type:	1
	Position:	0	125
	Size:	160	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	24
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	24
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	24
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	4
		Width:	160
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
