/* Editor panel 57 (Project packer), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_PROJECT_PACKER
Position:	40	80
Size:	278	124
WindowDragStyle:	1
DragRegion:	21	4	258	25
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	278	124
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	278	0	124
		Scale:	1	1
		Color:	0.12	0.11	0.1
	}
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	5
	Size:	200	18
	Text:	{
		TextKN:	EDITOR_PANEL_57
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	120	9
	Size:	134	9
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
	Position:	258	5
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
	KeyName:	LAB_CAPTION1
	Position:	8	30
	Size:	200	16
	Text:	{
		TextKN:	EDITOR_PACKER_CAPTION1
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION2
	Position:	8	34
	Size:	200	16
	Text:	{
		TextKN:	EDITOR_PACKER_CAPTION2
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION3
	Position:	8	38
	Size:	200	16
	Text:	{
		TextKN:	EDITOR_PACKER_CAPTION3
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_TEXTURE_SIZE1
	Type:	1
	GroopIndex:	1
	Position:	64	30
	Size:	48	20
	Button:	{
		Position:	0	0
		Size:	48	20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Full
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_TEXTURE_SIZE2
	Type:	1
	GroopIndex:	1
	Position:	68	30
	Size:	48	20
	Button:	{
		Position:	0	0
		Size:	48	20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Half
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_TEXTURE_SIZE3
	Type:	1
	GroopIndex:	1
	Position:	72	30
	Size:	48	20
	Button:	{
		Position:	0	0
		Size:	48	20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Qrtr
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_PLATFORM1
	Type:	1
	GroopIndex:	2
	Position:	64	60
	Size:	48	20
	Button:	{
		Position:	0	0
		Size:	48	20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Win64
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_PLATFORM2
	Type:	1
	GroopIndex:	2
	Position:	68	60
	Size:	48	20
	Button:	{
		Position:	0	0
		Size:	48	20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Win32
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_PLATFORM3
	Type:	1
	GroopIndex:	2
	Position:	72	60
	Size:	48	20
	Button:	{
		Position:	0	0
		Size:	48	20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Mac
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_PLATFORM4
	Type:	1
	GroopIndex:	2
	Position:	76	60
	Size:	48	20
	Button:	{
		Position:	0	0
		Size:	48	20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Linux
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_PATH
	Type:	1
	Position:	8	90
	Size:	210	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	206	0	20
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
		Width:	202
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
	KeyName:	BTN_PATH
	Type:	1
	Position:	8	90
	Size:	24	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	20
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	...
		Trans:	0	4
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_PACK
	Type:	1
	Position:	8	40
	Size:	120	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	120	0	28
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	120	0	28
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	120	0	28
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	EDITOR_PACK
		Trans:	0	4
		Width:	120
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
