/* Editor panel 66 (Parameter slider), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_PARAM_SLIDER
Position:	40	80
Size:	222	56
WindowDragStyle:	1
DragRegion:	21	4	202	25
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	222	56
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	222	0	56
		Scale:	1	1
		Color:	0.12	0.11	0.1
	}
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	5
	Size:	200	18
	Text:	{
		TextKN:	EDITOR_PANEL_66
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	120	9
	Size:	78	9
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
	Position:	202	5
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
Slider:	{
	KeyName:	SLD_PARAMSLIDER
	Position:	10	34
	Size:	202	12
	Horizontal:	1
	SliderGraphicWidth:	202
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	202	0	12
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
