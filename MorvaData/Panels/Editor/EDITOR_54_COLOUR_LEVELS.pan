/* Editor panel 54 (Colour levels), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_COLOUR_LEVELS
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
		TextKN:	EDITOR_PANEL_54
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
Label:	{
	KeyName:	LAB_CAPTION_R
	Position:	17	34
	Size:	40	18
	Text:	{
		Text:	R
		Width:	40
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_VAL_R
	Type:	1
	Position:	60	34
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
Slider:	{
	KeyName:	SLI_VAL_R
	Position:	130	38
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	50
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
Label:	{
	KeyName:	LAB_CAPTION_LEVEL_R
	Position:	17	34
	Size:	200	18
	Text:	{
		Text:	Channel R
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_LEVEL_IN_MIN_VAL_R
	Type:	1
	Position:	60	34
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
Slider:	{
	KeyName:	SLI_LEVEL_IN_MIN_VAL_R
	Position:	130	38
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
Label:	{
	KeyName:	LAB_LEVEL_IN_MIN_VAL_R
	Position:	17	34
	Size:	40	18
	Text:	{
		Text:	inmin
		Width:	40
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_LEVEL_IN_MAX_VAL_R
	Type:	1
	Position:	60	34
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
Slider:	{
	KeyName:	SLI_LEVEL_IN_MAX_VAL_R
	Position:	130	38
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
Label:	{
	KeyName:	LAB_LEVEL_IN_MAX_VAL_R
	Position:	17	34
	Size:	40	18
	Text:	{
		Text:	inmax
		Width:	40
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_LEVEL_OUT_MIN_VAL_R
	Type:	1
	Position:	60	34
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
Slider:	{
	KeyName:	SLI_LEVEL_OUT_MIN_VAL_R
	Position:	130	38
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
Label:	{
	KeyName:	LAB_LEVEL_OUT_MIN_VAL_R
	Position:	17	34
	Size:	40	18
	Text:	{
		Text:	outmin
		Width:	40
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_LEVEL_OUT_MAX_VAL_R
	Type:	1
	Position:	60	34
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
Slider:	{
	KeyName:	SLI_LEVEL_OUT_MAX_VAL_R
	Position:	130	38
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
Label:	{
	KeyName:	LAB_LEVEL_OUT_MAX_VAL_R
	Position:	17	34
	Size:	40	18
	Text:	{
		Text:	outmax
		Width:	40
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_LEVEL_GAMA_VAL_R
	Type:	1
	Position:	60	34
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
Slider:	{
	KeyName:	SLI_LEVEL_GAMA_VAL_R
	Position:	130	38
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
Label:	{
	KeyName:	LAB_LEVEL_GAMA_VAL_R
	Position:	17	34
	Size:	40	18
	Text:	{
		Text:	gama
		Width:	40
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION_G
	Position:	17	34
	Size:	40	18
	Text:	{
		Text:	G
		Width:	40
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_VAL_G
	Type:	1
	Position:	60	34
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
Slider:	{
	KeyName:	SLI_VAL_G
	Position:	130	38
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	50
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
Label:	{
	KeyName:	LAB_CAPTION_LEVEL_G
	Position:	17	34
	Size:	200	18
	Text:	{
		Text:	Channel G
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_LEVEL_IN_MIN_VAL_G
	Type:	1
	Position:	60	34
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
Slider:	{
	KeyName:	SLI_LEVEL_IN_MIN_VAL_G
	Position:	130	38
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
Label:	{
	KeyName:	LAB_LEVEL_IN_MIN_VAL_G
	Position:	17	34
	Size:	40	18
	Text:	{
		Text:	inmin
		Width:	40
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_LEVEL_IN_MAX_VAL_G
	Type:	1
	Position:	60	34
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
Slider:	{
	KeyName:	SLI_LEVEL_IN_MAX_VAL_G
	Position:	130	38
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
Label:	{
	KeyName:	LAB_LEVEL_IN_MAX_VAL_G
	Position:	17	34
	Size:	40	18
	Text:	{
		Text:	inmax
		Width:	40
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_LEVEL_OUT_MIN_VAL_G
	Type:	1
	Position:	60	34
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
Slider:	{
	KeyName:	SLI_LEVEL_OUT_MIN_VAL_G
	Position:	130	38
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
Label:	{
	KeyName:	LAB_LEVEL_OUT_MIN_VAL_G
	Position:	17	34
	Size:	40	18
	Text:	{
		Text:	outmin
		Width:	40
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_LEVEL_OUT_MAX_VAL_G
	Type:	1
	Position:	60	34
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
Slider:	{
	KeyName:	SLI_LEVEL_OUT_MAX_VAL_G
	Position:	130	38
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
Label:	{
	KeyName:	LAB_LEVEL_OUT_MAX_VAL_G
	Position:	17	34
	Size:	40	18
	Text:	{
		Text:	outmax
		Width:	40
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_LEVEL_GAMA_VAL_G
	Type:	1
	Position:	60	34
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
Slider:	{
	KeyName:	SLI_LEVEL_GAMA_VAL_G
	Position:	130	38
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
Label:	{
	KeyName:	LAB_LEVEL_GAMA_VAL_G
	Position:	17	34
	Size:	40	18
	Text:	{
		Text:	gama
		Width:	40
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION_B
	Position:	17	34
	Size:	40	18
	Text:	{
		Text:	B
		Width:	40
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_VAL_B
	Type:	1
	Position:	60	34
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
Slider:	{
	KeyName:	SLI_VAL_B
	Position:	130	38
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	50
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
Label:	{
	KeyName:	LAB_CAPTION_LEVEL_B
	Position:	17	34
	Size:	200	18
	Text:	{
		Text:	Channel B
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_LEVEL_IN_MIN_VAL_B
	Type:	1
	Position:	60	34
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
Slider:	{
	KeyName:	SLI_LEVEL_IN_MIN_VAL_B
	Position:	130	38
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
Label:	{
	KeyName:	LAB_LEVEL_IN_MIN_VAL_B
	Position:	17	34
	Size:	40	18
	Text:	{
		Text:	inmin
		Width:	40
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_LEVEL_IN_MAX_VAL_B
	Type:	1
	Position:	60	34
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
Slider:	{
	KeyName:	SLI_LEVEL_IN_MAX_VAL_B
	Position:	130	38
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
Label:	{
	KeyName:	LAB_LEVEL_IN_MAX_VAL_B
	Position:	17	34
	Size:	40	18
	Text:	{
		Text:	inmax
		Width:	40
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_LEVEL_OUT_MIN_VAL_B
	Type:	1
	Position:	60	34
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
Slider:	{
	KeyName:	SLI_LEVEL_OUT_MIN_VAL_B
	Position:	130	38
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
Label:	{
	KeyName:	LAB_LEVEL_OUT_MIN_VAL_B
	Position:	17	34
	Size:	40	18
	Text:	{
		Text:	outmin
		Width:	40
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_LEVEL_OUT_MAX_VAL_B
	Type:	1
	Position:	60	34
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
Slider:	{
	KeyName:	SLI_LEVEL_OUT_MAX_VAL_B
	Position:	130	38
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
Label:	{
	KeyName:	LAB_LEVEL_OUT_MAX_VAL_B
	Position:	17	34
	Size:	40	18
	Text:	{
		Text:	outmax
		Width:	40
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_LEVEL_GAMA_VAL_B
	Type:	1
	Position:	60	34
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
Slider:	{
	KeyName:	SLI_LEVEL_GAMA_VAL_B
	Position:	130	38
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
Label:	{
	KeyName:	LAB_LEVEL_GAMA_VAL_B
	Position:	17	34
	Size:	40	18
	Text:	{
		Text:	gama
		Width:	40
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_RGB_LOCK
	Position:	17	130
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
Button:	{
	KeyName:	BTN_OK
	Type:	1
	Position:	200	160
	Size:	80	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	80	0	24
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	80	0	24
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	80	0	24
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
	Position:	70	160
	Size:	80	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	80	0	24
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	80	0	24
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	80	0	24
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
