/* Editor panel 45 (Screen effects), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_SCREEN_EFFECTS
Position:	40	80
Size:	300	300
WindowDragStyle:	1
DragRegion:	21	4	280	25
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	300	300
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	300	0	300
		Scale:	1	1
		Color:	0.12	0.11	0.1
	}
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	5
	Size:	200	18
	Text:	{
		TextKN:	EDITOR_PANEL_45
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	120	9
	Size:	156	9
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	9
		Scale:	1	1
		Color:	0.45	0.36	0.2
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	9
		Scale:	1	1
		Color:	0.45	0.36	0.2
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	9
		Scale:	1	1
		Color:	0.45	0.36	0.2
	}
}
Button:	{
	KeyName:	BTN_WINEXIT
	Type:	1
	Position:	280	5
	Size:	14	14
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	14	0	14
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	14	0	14
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	14	0	14
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	x
		Trans:	0	4
		Width:	14
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION1
	Type:	1
	Position:	3	24
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Effects
		Trans:	4	3
		Width:	84
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION2
	Type:	1
	Position:	3	24
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Effects
		Trans:	4	3
		Width:	84
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION3
	Type:	1
	Position:	3	24
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Effects
		Trans:	4	3
		Width:	84
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_FSREFRACTION_CAPTION
	Type:	1
	Position:	3	24
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Fsrefraction
		Trans:	4	3
		Width:	84
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_FSREFRACTION
	Type:	1
	Position:	98	24
	Size:	226	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	222	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	218
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
Button:	{
	KeyName:	BTN_FSREFRACTION
	Type:	1
	Position:	328	24
	Size:	16	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	<>
		Trans:	0	4
		Width:	16
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_BRIGHTNESS_CAPTION
	Type:	1
	Position:	3	24
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Brightness
		Trans:	4	3
		Width:	84
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_BRIGHTNESS
	Type:	1
	Position:	98	24
	Size:	226	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	222	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	218
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
Button:	{
	KeyName:	BTN_BRIGHTNESS
	Type:	1
	Position:	328	24
	Size:	16	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	<>
		Trans:	0	4
		Width:	16
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_FSNOISE_CAPTION
	Type:	1
	Position:	3	24
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Fsnoise
		Trans:	4	3
		Width:	84
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_FSNOISE
	Type:	1
	Position:	98	24
	Size:	226	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	222	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	218
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
Button:	{
	KeyName:	BTN_FSNOISE
	Type:	1
	Position:	328	24
	Size:	16	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	<>
		Trans:	0	4
		Width:	16
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_SCREENPOWER_CAPTION
	Type:	1
	Position:	3	24
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Screenpower
		Trans:	4	3
		Width:	84
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_SCREENPOWER
	Type:	1
	Position:	98	24
	Size:	226	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	222	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	218
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
Button:	{
	KeyName:	BTN_SCREENPOWER
	Type:	1
	Position:	328	24
	Size:	16	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	<>
		Trans:	0	4
		Width:	16
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_DURATION_CAPTION
	Type:	1
	Position:	3	24
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Duration
		Trans:	4	3
		Width:	84
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_DURATION
	Type:	1
	Position:	98	24
	Size:	226	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	222	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	218
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
Button:	{
	KeyName:	BTN_DURATION
	Type:	1
	Position:	328	24
	Size:	16	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	<>
		Trans:	0	4
		Width:	16
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_PARAM1_CAPTION
	Type:	1
	Position:	3	24
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Param1
		Trans:	4	3
		Width:	84
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_PARAM1
	Type:	1
	Position:	98	24
	Size:	226	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	222	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	218
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
Button:	{
	KeyName:	BTN_PARAM1
	Type:	1
	Position:	328	24
	Size:	16	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	<>
		Trans:	0	4
		Width:	16
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_PARAM2_CAPTION
	Type:	1
	Position:	3	24
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Param2
		Trans:	4	3
		Width:	84
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_PARAM2
	Type:	1
	Position:	98	24
	Size:	226	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	222	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	218
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
Button:	{
	KeyName:	BTN_PARAM2
	Type:	1
	Position:	328	24
	Size:	16	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	<>
		Trans:	0	4
		Width:	16
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_PARAM3_CAPTION
	Type:	1
	Position:	3	24
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Param3
		Trans:	4	3
		Width:	84
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_PARAM3
	Type:	1
	Position:	98	24
	Size:	226	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	222	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	218
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
Button:	{
	KeyName:	BTN_PARAM3
	Type:	1
	Position:	328	24
	Size:	16	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	<>
		Trans:	0	4
		Width:	16
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_PARAM4_CAPTION
	Type:	1
	Position:	3	24
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Param4
		Trans:	4	3
		Width:	84
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_PARAM4
	Type:	1
	Position:	98	24
	Size:	226	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	222	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	218
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
Button:	{
	KeyName:	BTN_PARAM4
	Type:	1
	Position:	328	24
	Size:	16	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	<>
		Trans:	0	4
		Width:	16
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_PARAM5_CAPTION
	Type:	1
	Position:	3	24
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Param5
		Trans:	4	3
		Width:	84
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_PARAM5
	Type:	1
	Position:	98	24
	Size:	226	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	222	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	218
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
Button:	{
	KeyName:	BTN_PARAM5
	Type:	1
	Position:	328	24
	Size:	16	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	<>
		Trans:	0	4
		Width:	16
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_PARAM6_CAPTION
	Type:	1
	Position:	3	24
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Param6
		Trans:	4	3
		Width:	84
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_PARAM6
	Type:	1
	Position:	98	24
	Size:	226	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	222	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	218
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
Button:	{
	KeyName:	BTN_PARAM6
	Type:	1
	Position:	328	24
	Size:	16	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	<>
		Trans:	0	4
		Width:	16
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_COLOR_CAPTION
	Type:	1
	Position:	3	24
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Color
		Trans:	4	3
		Width:	84
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_COLOR
	Type:	1
	Position:	98	24
	Size:	226	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	222	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	218
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
Button:	{
	KeyName:	BTN_COLOR
	Type:	1
	Position:	328	24
	Size:	16	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	<>
		Trans:	0	4
		Width:	16
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_NAME_CAPTION
	Type:	1
	Position:	3	24
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Name
		Trans:	4	3
		Width:	84
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_SHADER_CAPTION
	Type:	1
	Position:	3	24
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Shader
		Trans:	4	3
		Width:	84
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_TEXTURE1_CAPTION
	Type:	1
	Position:	3	24
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Texture1
		Trans:	4	3
		Width:	84
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_TEXTURE2_CAPTION
	Type:	1
	Position:	3	24
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Texture2
		Trans:	4	3
		Width:	84
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_SUBEFFECT_CAPTION
	Type:	1
	Position:	3	24
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Subeffect
		Trans:	4	3
		Width:	84
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_NAME
	Type:	1
	Position:	98	24
	Size:	226	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	222	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	218
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_PERMANENT
	Type:	1
	Position:	3	24
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Permanent
		Trans:	4	3
		Width:	84
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
CheckBox:	{
	KeyName:	CHB_PERMANENT
	Position:	332	24
	Size:	24	24
	Button:	{
		Position:	0	0
		Size:	24	24
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Trans:	4	4
		Scale:	1	1
		Color:	1	0.95	0.85
	}
}
ComboBox:	{
	KeyName:	COM_SHADER
	Position:	98	24
	Size:	226	112
	Button:	{
		Position:	210	0
		Size:	16	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.55	0.40	0.18
		}
	}
	EditBox:	{
		Type:	1
		Position:	0	0
		Size:	210	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	206	0	16
			Scale:	1	1
			Color:	0.16	0.14	0.12
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Text:	{
			Trans:	3	0
			Width:	204
			Font:	0
			Color:	1	0.95	0.85	1
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	14
			Trans:	3	1
			Scale:	1	1
			Color:	0.95	0.82	0.55
		}
	}
	ListBox:	{
		Position:	0	16
		ListCellNo:	6
		ListCellOffset:	16
		ListCell:	{
			Size:	210	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	210	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	204
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	210	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	210	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
ComboBox:	{
	KeyName:	COM_TEXTURE1
	Position:	98	24
	Size:	226	112
	Button:	{
		Position:	210	0
		Size:	16	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.55	0.40	0.18
		}
	}
	EditBox:	{
		Type:	1
		Position:	0	0
		Size:	210	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	206	0	16
			Scale:	1	1
			Color:	0.16	0.14	0.12
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Text:	{
			Trans:	3	0
			Width:	204
			Font:	0
			Color:	1	0.95	0.85	1
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	14
			Trans:	3	1
			Scale:	1	1
			Color:	0.95	0.82	0.55
		}
	}
	ListBox:	{
		Position:	0	16
		ListCellNo:	6
		ListCellOffset:	16
		ListCell:	{
			Size:	210	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	210	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	204
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	210	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	210	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
ComboBox:	{
	KeyName:	COM_TEXTURE2
	Position:	98	24
	Size:	226	112
	Button:	{
		Position:	210	0
		Size:	16	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.55	0.40	0.18
		}
	}
	EditBox:	{
		Type:	1
		Position:	0	0
		Size:	210	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	206	0	16
			Scale:	1	1
			Color:	0.16	0.14	0.12
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Text:	{
			Trans:	3	0
			Width:	204
			Font:	0
			Color:	1	0.95	0.85	1
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	14
			Trans:	3	1
			Scale:	1	1
			Color:	0.95	0.82	0.55
		}
	}
	ListBox:	{
		Position:	0	16
		ListCellNo:	6
		ListCellOffset:	16
		ListCell:	{
			Size:	210	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	210	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	204
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	210	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	210	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
ComboBox:	{
	KeyName:	COM_SUBEFFECT
	Position:	98	24
	Size:	226	112
	Button:	{
		Position:	210	0
		Size:	16	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.55	0.40	0.18
		}
	}
	EditBox:	{
		Type:	1
		Position:	0	0
		Size:	210	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	206	0	16
			Scale:	1	1
			Color:	0.16	0.14	0.12
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Text:	{
			Trans:	3	0
			Width:	204
			Font:	0
			Color:	1	0.95	0.85	1
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	14
			Trans:	3	1
			Scale:	1	1
			Color:	0.95	0.82	0.55
		}
	}
	ListBox:	{
		Position:	0	16
		ListCellNo:	6
		ListCellOffset:	16
		ListCell:	{
			Size:	210	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	210	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	204
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	210	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	210	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
Button:	{
	KeyName:	BTN_ADD
	Type:	1
	Position:	3	114
	Size:	30	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	4
		Width:	30
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_REMOVE
	Type:	1
	Position:	3	114
	Size:	30	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	4
		Width:	30
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_SAVE
	Type:	1
	Position:	3	114
	Size:	30	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	S
		Trans:	0	4
		Width:	30
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_PLAYWEDIT
	Type:	1
	Position:	3	114
	Size:	30	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	P
		Trans:	0	4
		Width:	30
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_SHOWROOM_ADD
	Type:	1
	Position:	3	114
	Size:	30	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	4
		Width:	30
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_SHOWROOM_REMOVE
	Type:	1
	Position:	3	114
	Size:	30	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	4
		Width:	30
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_PLAY_SELECTED
	Type:	1
	Position:	3	114
	Size:	30	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	P
		Trans:	0	4
		Width:	30
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_PLAY_ALL
	Type:	1
	Position:	3	114
	Size:	30	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	A
		Trans:	0	4
		Width:	30
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
ListBox:	{
	KeyName:	LSB_EFFECTLIST
	Position:	3	164
	Size:	344	100
	ListCellNo:	5
	ListCellOffset:	20
	ScrollBarShowOnlyIfNeeded:	1
	ScrollBar:	{
		Position:	328	0
		Size:	16	100
		SliderWidth:	16
		Button:	{
			Size:	16	16
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	16
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
		Button:	{
			Size:	16	16
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	16
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
		Button:	{
			Size:	16	12
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	12
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
	}
	ListCell:	{
		Size:	344	20
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	344	0	20
			Scale:	1	1
			Color:	0.18	0.14	0.1
		}
		Text:	{
			Text:	-
			Trans:	4	3
			Width:	320
		}
	}
}
ListBox:	{
	KeyName:	LSB_SHOWROOMLIST
	Position:	3	600
	Size:	344	80
	ListCellNo:	4
	ListCellOffset:	20
	ScrollBarShowOnlyIfNeeded:	1
	ScrollBar:	{
		Position:	328	0
		Size:	16	80
		SliderWidth:	16
		Button:	{
			Size:	16	16
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	16
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
		Button:	{
			Size:	16	16
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	16
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
		Button:	{
			Size:	16	12
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	12
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
	}
	ListCell:	{
		Size:	344	20
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	344	0	20
			Scale:	1	1
			Color:	0.18	0.14	0.1
		}
		Text:	{
			Text:	-
			Trans:	4	3
			Width:	320
		}
	}
}
