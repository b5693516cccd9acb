/* Editor panel 60 (Message), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_MESSAGE_BOX
Position:	400	300
Size:	254	140
WindowDragStyle:	1
DragRegion:	21	4	234	25
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	254	140
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	254	0	140
		Scale:	1	1
		Color:	0.12	0.11	0.1
	}
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	5
	Size:	200	18
	Text:	{
		TextKN:	EDITOR_PANEL_60
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	120	9
	Size:	110	9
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
	Position:	234	5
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
Label:	{
	KeyName:	LAB_CAPTION
	Position:	8	30
	Size:	238	20
	Text:	{
		Text:	-
		Width:	238
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TEXT
	Position:	8	56
	Size:	238	40
	Text:	{
		Text:	-
		Width:	238
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_OK
	Type:	1
	Position:	40	104
	Size:	80	26
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	80	0	26
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	80	0	26
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	80	0	26
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	EDITOR_OK
		Trans:	0	4
		Width:	80
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CANCEL
	Type:	1
	Position:	134	104
	Size:	80	26
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	80	0	26
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	80	0	26
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	80	0	26
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	EDITOR_CANCEL
		Trans:	0	4
		Width:	80
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
