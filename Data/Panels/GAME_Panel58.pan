/* Panel 58: the RGB and levels editor, written by tools/make-dev-panels.pl */
KeyName:	PNL_COLORCORRECTION
Size:	370	630
Position:	1000	60
WindowDragStyle:	1
DragRegion:	0	0	346	20
Window:	{
	BorderStyle:	4
	Dragable:	1
	Size:	370	630
	ColorA:	0.55	0.40	0.18
	ColorB:	0.10	0.09	0.08
	ColorC:	0.14	0.12	0.10
	ColorD:	0.30	0.24	0.16
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	3
	Size:	300	16
	Text:	{
		Text:	Brightness
		Width:	300
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	80	9
	Size:	266	4
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	4
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	262	0	4
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	4
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
}
Button:	{
	KeyName:	BTN_WINEXIT
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	350	5
	Size:	14	14
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	14	0	14
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	14	0	14
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	x
		Trans:	0	2
		Width:	14
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_WINMINIMIZE
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	332	5
	Size:	14	14
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	14	0	14
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	14	0	14
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	2
		Width:	14
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION_R
	Position:	17	40
	Size:	20	16
	Text:	{
		Text:	R
		Width:	20
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLI_VAL_R
	Position:	40	42
	Size:	220	12
	Horizontal:	1
	SliderGraphicWidth:	220
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	50
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	12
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
	KeyName:	EDB_VAL_R
	Type:	1
	Position:	280	40
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.00
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_CAPTION_G
	Position:	17	70
	Size:	20	16
	Text:	{
		Text:	G
		Width:	20
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLI_VAL_G
	Position:	40	72
	Size:	220	12
	Horizontal:	1
	SliderGraphicWidth:	220
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	50
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	12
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
	KeyName:	EDB_VAL_G
	Type:	1
	Position:	280	70
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.00
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_CAPTION_B
	Position:	17	100
	Size:	20	16
	Text:	{
		Text:	B
		Width:	20
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLI_VAL_B
	Position:	40	102
	Size:	220	12
	Horizontal:	1
	SliderGraphicWidth:	220
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	50
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	12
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
	KeyName:	EDB_VAL_B
	Type:	1
	Position:	280	100
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.00
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_CAPTION_LEVEL_R
	Position:	17	40
	Size:	100	16
	Text:	{
		Text:	Channel_R
		Width:	100
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_LEVEL_IN_MIN_VAL_R
	Position:	17	62
	Size:	60	16
	Text:	{
		Text:	In_min
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLI_LEVEL_IN_MIN_VAL_R
	Position:	80	64
	Size:	190	12
	Horizontal:	1
	SliderGraphicWidth:	190
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	190	0	12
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
	KeyName:	EDB_LEVEL_IN_MIN_VAL_R
	Type:	1
	Position:	280	62
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.00
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_LEVEL_IN_MAX_VAL_R
	Position:	17	92
	Size:	60	16
	Text:	{
		Text:	In_max
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLI_LEVEL_IN_MAX_VAL_R
	Position:	80	94
	Size:	190	12
	Horizontal:	1
	SliderGraphicWidth:	190
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	100
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	190	0	12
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
	KeyName:	EDB_LEVEL_IN_MAX_VAL_R
	Type:	1
	Position:	280	92
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.00
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_LEVEL_OUT_MIN_VAL_R
	Position:	17	122
	Size:	60	16
	Text:	{
		Text:	Out_min
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLI_LEVEL_OUT_MIN_VAL_R
	Position:	80	124
	Size:	190	12
	Horizontal:	1
	SliderGraphicWidth:	190
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	190	0	12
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
	KeyName:	EDB_LEVEL_OUT_MIN_VAL_R
	Type:	1
	Position:	280	122
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.00
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_LEVEL_OUT_MAX_VAL_R
	Position:	17	152
	Size:	60	16
	Text:	{
		Text:	Out_max
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLI_LEVEL_OUT_MAX_VAL_R
	Position:	80	154
	Size:	190	12
	Horizontal:	1
	SliderGraphicWidth:	190
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	100
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	190	0	12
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
	KeyName:	EDB_LEVEL_OUT_MAX_VAL_R
	Type:	1
	Position:	280	152
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.00
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_LEVEL_GAMA_VAL_R
	Position:	17	182
	Size:	60	16
	Text:	{
		Text:	Gamma
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLI_LEVEL_GAMA_VAL_R
	Position:	80	184
	Size:	190	12
	Horizontal:	1
	SliderGraphicWidth:	190
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	25
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	190	0	12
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
	KeyName:	EDB_LEVEL_GAMA_VAL_R
	Type:	1
	Position:	280	182
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.00
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_CAPTION_LEVEL_G
	Position:	17	225
	Size:	100	16
	Text:	{
		Text:	Channel_G
		Width:	100
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_LEVEL_IN_MIN_VAL_G
	Position:	17	247
	Size:	60	16
	Text:	{
		Text:	In_min
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLI_LEVEL_IN_MIN_VAL_G
	Position:	80	249
	Size:	190	12
	Horizontal:	1
	SliderGraphicWidth:	190
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	190	0	12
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
	KeyName:	EDB_LEVEL_IN_MIN_VAL_G
	Type:	1
	Position:	280	247
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.00
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_LEVEL_IN_MAX_VAL_G
	Position:	17	277
	Size:	60	16
	Text:	{
		Text:	In_max
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLI_LEVEL_IN_MAX_VAL_G
	Position:	80	279
	Size:	190	12
	Horizontal:	1
	SliderGraphicWidth:	190
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	100
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	190	0	12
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
	KeyName:	EDB_LEVEL_IN_MAX_VAL_G
	Type:	1
	Position:	280	277
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.00
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_LEVEL_OUT_MIN_VAL_G
	Position:	17	307
	Size:	60	16
	Text:	{
		Text:	Out_min
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLI_LEVEL_OUT_MIN_VAL_G
	Position:	80	309
	Size:	190	12
	Horizontal:	1
	SliderGraphicWidth:	190
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	190	0	12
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
	KeyName:	EDB_LEVEL_OUT_MIN_VAL_G
	Type:	1
	Position:	280	307
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.00
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_LEVEL_OUT_MAX_VAL_G
	Position:	17	337
	Size:	60	16
	Text:	{
		Text:	Out_max
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLI_LEVEL_OUT_MAX_VAL_G
	Position:	80	339
	Size:	190	12
	Horizontal:	1
	SliderGraphicWidth:	190
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	100
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	190	0	12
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
	KeyName:	EDB_LEVEL_OUT_MAX_VAL_G
	Type:	1
	Position:	280	337
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.00
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_LEVEL_GAMA_VAL_G
	Position:	17	367
	Size:	60	16
	Text:	{
		Text:	Gamma
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLI_LEVEL_GAMA_VAL_G
	Position:	80	369
	Size:	190	12
	Horizontal:	1
	SliderGraphicWidth:	190
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	25
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	190	0	12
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
	KeyName:	EDB_LEVEL_GAMA_VAL_G
	Type:	1
	Position:	280	367
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.00
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_CAPTION_LEVEL_B
	Position:	17	410
	Size:	100	16
	Text:	{
		Text:	Channel_B
		Width:	100
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_LEVEL_IN_MIN_VAL_B
	Position:	17	432
	Size:	60	16
	Text:	{
		Text:	In_min
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLI_LEVEL_IN_MIN_VAL_B
	Position:	80	434
	Size:	190	12
	Horizontal:	1
	SliderGraphicWidth:	190
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	190	0	12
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
	KeyName:	EDB_LEVEL_IN_MIN_VAL_B
	Type:	1
	Position:	280	432
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.00
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_LEVEL_IN_MAX_VAL_B
	Position:	17	462
	Size:	60	16
	Text:	{
		Text:	In_max
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLI_LEVEL_IN_MAX_VAL_B
	Position:	80	464
	Size:	190	12
	Horizontal:	1
	SliderGraphicWidth:	190
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	100
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	190	0	12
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
	KeyName:	EDB_LEVEL_IN_MAX_VAL_B
	Type:	1
	Position:	280	462
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.00
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_LEVEL_OUT_MIN_VAL_B
	Position:	17	492
	Size:	60	16
	Text:	{
		Text:	Out_min
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLI_LEVEL_OUT_MIN_VAL_B
	Position:	80	494
	Size:	190	12
	Horizontal:	1
	SliderGraphicWidth:	190
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	190	0	12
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
	KeyName:	EDB_LEVEL_OUT_MIN_VAL_B
	Type:	1
	Position:	280	492
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.00
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_LEVEL_OUT_MAX_VAL_B
	Position:	17	522
	Size:	60	16
	Text:	{
		Text:	Out_max
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLI_LEVEL_OUT_MAX_VAL_B
	Position:	80	524
	Size:	190	12
	Horizontal:	1
	SliderGraphicWidth:	190
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	100
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	190	0	12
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
	KeyName:	EDB_LEVEL_OUT_MAX_VAL_B
	Type:	1
	Position:	280	522
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.00
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_LEVEL_GAMA_VAL_B
	Position:	17	552
	Size:	60	16
	Text:	{
		Text:	Gamma
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLI_LEVEL_GAMA_VAL_B
	Position:	80	554
	Size:	190	12
	Horizontal:	1
	SliderGraphicWidth:	190
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	25
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	190	0	12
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
	KeyName:	EDB_LEVEL_GAMA_VAL_B
	Type:	1
	Position:	280	552
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.00
		Trans:	3	0
		Width:	64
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
CheckBox:	{
	KeyName:	CHB_RGB_LOCK
	Position:	17	130
	Size:	16	16
	Button:	{
		Position:	0	0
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
	}
	/* the check mark, shown while the box is checked */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	10	0	10
		Trans:	3	3
		Scale:	1	1
		Color:	1	0.95	0.85
	}
	Text:	{
		Text:	Lock_channels
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CANCEL
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	70	160
	Size:	100	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	100	0	20
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	100	0	20
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Cancel
		Trans:	0	2
		Width:	100
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_OK
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	200	160
	Size:	100	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	100	0	20
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	100	0	20
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	OK
		Trans:	0	2
		Width:	100
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
