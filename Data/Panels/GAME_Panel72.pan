/* Panel 72: the colour picker, written by tools/make-dev-panels.pl. The square, the
   alpha strip and the swatches are drawn with corner colours (sprite sort 8). */
KeyName:	PNL_COLORPICKER
Size:	400	330
Position:	700	200
WindowDragStyle:	1
DragRegion:	0	0	376	20
Window:	{
	BorderStyle:	4
	Dragable:	1
	Size:	400	330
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
		Text:	Colour
		Width:	300
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	80	9
	Size:	296	4
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	4
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	292	0	4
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
	Position:	380	5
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
	Position:	362	5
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
SpriteHolder:	{
	KeyName:	COLOR_SPRITE
	Position:	10	30
	Size:	256	256
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	256	0	256
		Sort:	8
		Scale:	1	1
		Color:	1	1	1
	}
}
Slider:	{
	KeyName:	SLD_COLORSLIDER
	Position:	274	30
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
	Position:	294	30
	Size:	16	256
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	256
		Sort:	8
		Scale:	1	1
		Color:	1	1	1
	}
}
Slider:	{
	KeyName:	SLD_ALPHASLIDER
	Position:	316	30
	Size:	12	256
	SliderGraphicWidth:	256
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	255
	SliderPosition:	255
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
Label:	{
	KeyName:	LAB_RED
	Position:	334	30
	Size:	20	16
	Text:	{
		Text:	R
		Width:	20
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_REDCOLOR
	Type:	1
	Position:	350	30
	Size:	40	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	36	0	16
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
		Text:	255
		Trans:	3	0
		Width:	34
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
	KeyName:	LAB_GREEN
	Position:	334	50
	Size:	20	16
	Text:	{
		Text:	G
		Width:	20
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_GREENCOLOR
	Type:	1
	Position:	350	50
	Size:	40	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	36	0	16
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
		Text:	0
		Trans:	3	0
		Width:	34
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
	KeyName:	LAB_BLUE
	Position:	334	70
	Size:	20	16
	Text:	{
		Text:	B
		Width:	20
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_BLUECOLOR
	Type:	1
	Position:	350	70
	Size:	40	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	36	0	16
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
		Text:	0
		Trans:	3	0
		Width:	34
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
	KeyName:	LAB_ALPHA
	Position:	334	90
	Size:	20	16
	Text:	{
		Text:	A
		Width:	20
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_ALPHA
	Type:	1
	Position:	350	90
	Size:	40	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	36	0	16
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
		Text:	255
		Trans:	3	0
		Width:	34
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
SpriteHolder:	{
	KeyName:	NEW_COLOR
	Position:	334	120
	Size:	56	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	30
		Sort:	8
		Scale:	1	1
		Color:	1	1	1
	}
}
SpriteHolder:	{
	KeyName:	OLD_COLOR
	Position:	334	150
	Size:	56	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	30
		Sort:	8
		Scale:	1	1
		Color:	1	1	1
	}
}
Button:	{
	KeyName:	BTN_OK
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	334	260
	Size:	56	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	20
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	20
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	OK
		Trans:	0	2
		Width:	56
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CANCEL
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	334	290
	Size:	56	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	20
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	20
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Cancel
		Trans:	0	2
		Width:	56
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
