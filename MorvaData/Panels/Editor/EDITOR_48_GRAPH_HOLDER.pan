/* Editor panel 48 (Curve editor), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_GRAPH_HOLDER
Position:	40	80
Size:	400	300
WindowDragStyle:	1
DragRegion:	21	4	380	25
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	400	300
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	400	0	300
		Scale:	1	1
		Color:	0.12	0.11	0.1
	}
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	5
	Size:	200	18
	Text:	{
		TextKN:	EDITOR_PANEL_48
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	120	9
	Size:	256	9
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
	Position:	380	5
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
SpriteLine:	{
	KeyName:	SPL_GRAPH_TEMPLATE
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	2
		Trans:	0	0
		Trans2:	0	0
		Color:	0	0	0
	}
}
EditBox:	{
	KeyName:	EDB_TITLE
	Type:	1
	Position:	3	24
	Size:	794	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	790	0	20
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
		Width:	786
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
	KeyName:	EDB_VALUE1
	Type:	1
	Position:	3	0
	Size:	97	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	93	0	20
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
		Width:	89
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
	KeyName:	EDB_VALUE2
	Type:	1
	Position:	3	0
	Size:	97	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	93	0	20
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
		Width:	89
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
	KeyName:	EDB_VALUE3
	Type:	1
	Position:	3	0
	Size:	97	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	93	0	20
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
		Width:	89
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
	KeyName:	EDB_VALUE4
	Type:	1
	Position:	3	0
	Size:	97	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	93	0	20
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
		Width:	89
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
	KeyName:	EDB_VALUE5
	Type:	1
	Position:	3	0
	Size:	97	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	93	0	20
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
		Width:	89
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
	KeyName:	EDB_TIME1
	Type:	1
	Position:	100	204
	Size:	99	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	95	0	20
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
		Width:	91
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
	KeyName:	EDB_TIME2
	Type:	1
	Position:	100	204
	Size:	99	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	95	0	20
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
		Width:	91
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
	KeyName:	EDB_TIME3
	Type:	1
	Position:	100	204
	Size:	99	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	95	0	20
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
		Width:	91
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
	KeyName:	EDB_TIME4
	Type:	1
	Position:	100	204
	Size:	99	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	95	0	20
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
		Width:	91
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
	KeyName:	EDB_TIME5
	Type:	1
	Position:	100	204
	Size:	99	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	95	0	20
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
		Width:	91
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
	KeyName:	EDB_TIME6
	Type:	1
	Position:	100	204
	Size:	99	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	95	0	20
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
		Width:	91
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
	KeyName:	EDB_TIME7
	Type:	1
	Position:	100	204
	Size:	99	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	95	0	20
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
		Width:	91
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
	KeyName:	EDB_DELTATIME
	Type:	1
	Position:	3	0
	Size:	97	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	93	0	20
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
		Width:	89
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
	KeyName:	EDB_DELTATIMEVALUE
	Type:	1
	Position:	100	0
	Size:	100	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	20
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
		Width:	92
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
	KeyName:	BTN_DELTATIME
	Type:	1
	Position:	200	0
	Size:	18	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
}
EditBox:	{
	KeyName:	EDB_TIMESPREAD
	Type:	1
	Position:	3	0
	Size:	97	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	93	0	20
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
		Width:	89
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
	KeyName:	EDB_TIMESPREADVALUE
	Type:	1
	Position:	100	0
	Size:	100	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	20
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
		Width:	92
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
	KeyName:	BTN_TIMESPREAD
	Type:	1
	Position:	200	0
	Size:	18	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
}
EditBox:	{
	KeyName:	EDB_VALUESPREAD
	Type:	1
	Position:	3	0
	Size:	97	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	93	0	20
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
		Width:	89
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
	KeyName:	EDB_VALUESPREADVALUE
	Type:	1
	Position:	100	0
	Size:	100	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	20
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
		Width:	92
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
	KeyName:	BTN_VALUESPREAD
	Type:	1
	Position:	200	0
	Size:	18	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
}
EditBox:	{
	KeyName:	EDB_DELTASPREAD
	Type:	1
	Position:	3	0
	Size:	97	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	93	0	20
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
		Width:	89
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
	KeyName:	EDB_DELTASPREADVALUE
	Type:	1
	Position:	100	0
	Size:	100	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	20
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
		Width:	92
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
	KeyName:	BTN_DELTASPREAD
	Type:	1
	Position:	200	0
	Size:	18	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
}
EditBox:	{
	KeyName:	EDB_MAXTIMECAPTION
	Type:	1
	Position:	3	0
	Size:	97	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	93	0	20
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
		Width:	89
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
	KeyName:	EDB_MAXTIMEMAXIMUMCAPTION
	Type:	1
	Position:	3	0
	Size:	97	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	93	0	20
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
		Width:	89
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
	KeyName:	EDB_MAXVALUECAPTION
	Type:	1
	Position:	3	0
	Size:	97	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	93	0	20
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
		Width:	89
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
	KeyName:	EDB_MAXTIME
	Type:	1
	Position:	100	0
	Size:	100	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	20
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
		Width:	92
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
	KeyName:	EDB_MAXVALUEMAXIMUM
	Type:	1
	Position:	100	0
	Size:	100	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	20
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
		Width:	92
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
	KeyName:	EDB_MAXVALUEMINIMUM
	Type:	1
	Position:	100	0
	Size:	100	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	20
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
		Width:	92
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
	KeyName:	BTN_MAXTIME
	Type:	1
	Position:	200	0
	Size:	18	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
}
Button:	{
	KeyName:	BTN_MAXVALUEMAXIMUM
	Type:	1
	Position:	200	0
	Size:	18	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
}
Button:	{
	KeyName:	BTN_MAXVALUEMINIMUM
	Type:	1
	Position:	200	0
	Size:	18	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
}
EditBox:	{
	KeyName:	EDB_GRAPHELEMENT
	Type:	1
	Position:	219	222
	Size:	121	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	117	0	20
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
		Width:	113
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
ListBox:	{
	KeyName:	LSB_GRAPHELEMENT
	Position:	219	240
	Size:	106	111
	ListCellNo:	5
	ListCellOffset:	20
	ScrollBarShowOnlyIfNeeded:	1
	ScrollBar:	{
		Position:	90	0
		Size:	16	111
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
		Size:	106	20
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	106	0	20
			Scale:	1	1
			Color:	0.18	0.14	0.1
		}
		Text:	{
			Text:	-
			Trans:	4	3
			Width:	82
		}
	}
}
EditBox:	{
	KeyName:	EDB_GRAPHELEMENTACTIVE
	Type:	1
	Position:	340	222
	Size:	121	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	117	0	20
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
		Width:	113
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
ListBox:	{
	KeyName:	LSB_GRAPHELEMENTACTIVE
	Position:	340	240
	Size:	106	111
	ListCellNo:	5
	ListCellOffset:	20
	ScrollBarShowOnlyIfNeeded:	1
	ScrollBar:	{
		Position:	90	0
		Size:	16	111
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
		Size:	106	20
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	106	0	20
			Scale:	1	1
			Color:	0.18	0.14	0.1
		}
		Text:	{
			Text:	-
			Trans:	4	3
			Width:	82
		}
	}
}
EditBox:	{
	KeyName:	EDB_GRAPHVALUETITLE
	Type:	1
	Position:	461	222
	Size:	199	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	195	0	20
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
		Width:	191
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
	KeyName:	EDB_GRAPHTIMETITLE
	Type:	1
	Position:	661	222
	Size:	99	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	95	0	20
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
		Width:	91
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
	KeyName:	EDB_GRAPHVALUE
	Type:	1
	Position:	461	240
	Size:	180	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	176	0	20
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
		Width:	172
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
	KeyName:	BTN_GRAPHVALUE
	Type:	1
	Position:	642	240
	Size:	18	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
}
EditBox:	{
	KeyName:	EDB_GRAPHTIME
	Type:	1
	Position:	661	240
	Size:	80	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	76	0	20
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
		Width:	72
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
	KeyName:	BTN_GRAPHTIME
	Type:	1
	Position:	741	240
	Size:	18	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
}
Button:	{
	KeyName:	BTN_GRAPHADD
	Type:	1
	Position:	760	240
	Size:	36	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	36	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	36	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	36	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Add
		Trans:	0	4
		Width:	36
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
ListBox:	{
	KeyName:	LSB_GRAPHHOLDER
	Position:	461	258
	Size:	320	92
	ListCellNo:	4
	ListCellOffset:	20
	ScrollBarShowOnlyIfNeeded:	1
	ScrollBar:	{
		Position:	304	0
		Size:	16	92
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
		Size:	320	20
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	320	0	20
			Scale:	1	1
			Color:	0.18	0.14	0.1
		}
		Text:	{
			Text:	-
			Trans:	4	3
			Width:	296
		}
	}
}
