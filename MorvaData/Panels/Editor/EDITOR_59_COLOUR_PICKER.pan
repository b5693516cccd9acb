/* Editor panel 59 (Colour picker), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_COLOUR_PICKER
Position:	40	80
Size:	310	400
WindowDragStyle:	1
DragRegion:	21	4	290	25
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	310	400
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	310	0	400
		Scale:	1	1
		Color:	0.12	0.11	0.1
	}
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	5
	Size:	200	18
	Text:	{
		TextKN:	EDITOR_PANEL_59
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	120	9
	Size:	166	9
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
	Position:	290	5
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
SpriteHolder:	{
	KeyName:	COLOR_SPRITE
	Position:	10	30
	Size:	256	256
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	256	0	256
		Scale:	1	1
		Color:	1	1	1
	}
}
Slider:	{
	KeyName:	SLD_COLORSLIDER
	Position:	270	30
	Size:	12	256
	SliderGraphicWidth:	256
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	1529
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	12	0	256
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
	Button:	{
		Position:	0	0
		Size:	10	12
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	10	0	12
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
}
SpriteHolder:	{
	KeyName:	ALPHA
	Position:	286	30
	Size:	16	256
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	256
		Scale:	1	1
		Color:	1	1	1
	}
}
Slider:	{
	KeyName:	SLD_ALPHASLIDER
	Position:	10	292
	Size:	256	12
	Horizontal:	1
	SliderGraphicWidth:	256
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	255
	SliderPosition:	255
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	256	0	12
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
	Button:	{
		Position:	0	0
		Size:	10	12
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	10	0	12
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
}
EditBox:	{
	KeyName:	EDB_REDCOLOR
	Type:	1
	Position:	10	312
	Size:	60	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	20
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
		Width:	52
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
	KeyName:	EDB_GREENCOLOR
	Type:	1
	Position:	80	312
	Size:	60	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	20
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
		Width:	52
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
	KeyName:	EDB_BLUECOLOR
	Type:	1
	Position:	150	312
	Size:	60	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	20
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
		Width:	52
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
	KeyName:	EDB_ALPHA
	Type:	1
	Position:	220	312
	Size:	60	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	20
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
		Width:	52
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
SpriteHolder:	{
	KeyName:	NEW_COLOR
	Position:	10	340
	Size:	60	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	60	0	24
		Scale:	1	1
		Color:	1	0	0
	}
}
SpriteHolder:	{
	KeyName:	OLD_COLOR
	Position:	80	340
	Size:	60	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	60	0	24
		Scale:	1	1
		Color:	1	0	0
	}
}
Button:	{
	KeyName:	BTN_OK
	Type:	1
	Position:	150	366
	Size:	70	26
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	70	0	26
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	70	0	26
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	70	0	26
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	EDITOR_OK
		Trans:	0	4
		Width:	70
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CANCEL
	Type:	1
	Position:	230	366
	Size:	70	26
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	70	0	26
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	70	0	26
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	70	0	26
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	EDITOR_CANCEL
		Trans:	0	4
		Width:	70
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
