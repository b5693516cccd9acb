/* Panel 57: the environment panel, written by tools/make-dev-panels.pl. The code places
   its rows; the captions are edit boxes used as fixed labels. */
KeyName:	PNL_ENVIRONMENT
Size:	228	1000
Position:	1400	40
WindowDragStyle:	1
DragRegion:	0	0	204	20
Window:	{
	BorderStyle:	4
	Dragable:	1
	Size:	228	1000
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
		Text:	Environment
		Width:	300
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	80	9
	Size:	124	4
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	4
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	120	0	4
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
	Position:	208	5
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
	Position:	190	5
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
EditBox:	{
	KeyName:	EDB_CAPTION_ENVIRONMENT
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Environment
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_CAPTION_SKYBOX
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Skybox
		Trans:	3	0
		Width:	60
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
ComboBox:	{
	KeyName:	COM_SKYBOX
	Position:	72	0
	Size:	130	112
	Button:	{
		Position:	114	0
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
		Size:	114	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	110	0	16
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
			Width:	108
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
			Size:	114	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	114	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	108
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	114	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	114	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_COLOR
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Colour
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_CAPTION_SATURATION
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Saturation
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_SATURATION
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_SATURATION
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTOIN_BRIGHTNESS
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Brightness
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_BRIGHTNESS
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_BRIGHTNESS
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_CONTRAST
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Contrast
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_CONTRAST
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_CONTRAST
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_LEVEL
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Level
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_LEVEL
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_LEVEL
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_LUT
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	LUT
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_LUT
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_LUT
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_CUBEMAP
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Cubemaps
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_CAPTION_AMBIENTREFLECT
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Reflect
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_REFLECTCUBEMAP
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_REFLECTCUBEMAP
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_ADITIONALREFLECT
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Additional
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_ADITIONALCUBEMAP
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_ADITIONALCUBEMAP
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_CUBEMAP_MULT
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Multiplier
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_CUBEMAP_MULT
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_CUBEMAP_MULT
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_CUBEMAP_POW
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Power
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_CUBEMAP_POW
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_CUBEMAP_POW
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_CUBEMAP_SATURATION
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Saturation
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_CUBEMAP_SATURATION
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_CUBEMAP_SATURATION
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_LIGHT
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Light
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_CAPTION_LIGHTCOLOR
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Colour
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_LIGHTCOLOR
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_LIGHTCOLOR
	Type:	6
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	1	1	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_LIGHTPOSITION
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Position
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_LIGHTPOSITION
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_LIGHTPOSITION_RESET
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_LIGHTSORT
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Light_sort
		Trans:	3	0
		Width:	60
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
ComboBox:	{
	KeyName:	COM_LIGHTSORT
	Position:	72	0
	Size:	130	112
	Button:	{
		Position:	114	0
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
		Size:	114	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	110	0	16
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
			Width:	108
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
			Size:	114	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	114	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	108
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	114	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	114	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_CAMERA
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Camera
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_CAPTION_CAMERA_DIRTH
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Dirt
		Trans:	3	0
		Width:	60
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
ComboBox:	{
	KeyName:	COM_CAMERA_DIRTH
	Position:	72	0
	Size:	130	112
	Button:	{
		Position:	114	0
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
		Size:	114	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	110	0	16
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
			Width:	108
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
			Size:	114	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	114	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	108
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	114	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	114	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_CAMERA_DIRTH_P0
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Strength
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_CAMERA_DIRTH_P0
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_CAMERA_DIRTH_P0
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_CAMERA_DIRTH_P1
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Power
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_CAMERA_DIRTH_P1
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_CAMERA_DIRTH_P1
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_DOF
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Depth_of_field
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_CAPTION_USE_DOF
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Use
		Trans:	3	0
		Width:	60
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
	KeyName:	CHB_USE_DOF
	Position:	210	0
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
}
EditBox:	{
	KeyName:	EDB_CAPTION_DOF_STRENGTH_NEAR
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Near_strength
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_DOF_STRENGTH_NEAR
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_DOF_STRENGTH_NEAR_SLIDE
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_DOF_STRENGTH_FAR
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Far_strength
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_DOF_STRENGTH_FAR
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_DOF_STRENGTH_FAR_SLIDE
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_DOF_NEAR_START
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Near_start
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_DOF_NEAR_START
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_DOF_NEAR_START_SLIDE
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_DOF_NEAR_END
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Near_end
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_DOF_NEAR_END
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_DOF_NEAR_END_SLIDE
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_DOF_FAR_START
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Far_start
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_DOF_FAR_START
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_DOF_FAR_START_SLIDE
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_DOF_FAR_END
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Far_end
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_DOF_FAR_END
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_DOF_FAR_END_SLIDE
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_FOG
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Fog
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_CAPTION_USE_FOG
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Use
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_CAPTION_USE_FOG_CB
	Type:	1
	Position:	186	0
	Size:	20	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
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
		Width:	14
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
	KeyName:	CHB_USE_FOG
	Position:	210	0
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
}
EditBox:	{
	KeyName:	EDB_CAPTION_FOG_DENSITY
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Density
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_FOG_DENSITY
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_FOG_DENSITY_SLIDE
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_FOG_POWER
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Power
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_FOG_POWER
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_FOG_POWER_SLIDE
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_FOG_COLOR
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Colour
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_FOG_COLOR
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_FOG_COLOR
	Type:	6
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	1	1	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_FOG_NEAR_DISTANCE
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Near
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_FOG_NEAR_DISTANCE
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_FOG_NEAR_DISTANCE
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_FOG_FAR_DISTANCE
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Far
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_FOG_FAR_DISTANCE
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_FOG_FAR_DISTANCE
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_ENVCLOUD
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Clouds
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_CAPTION_AUTOCAM
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Auto_camera
		Trans:	3	0
		Width:	60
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
	KeyName:	CHB_AUTOCAM
	Position:	210	0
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
}
EditBox:	{
	KeyName:	EDB_CAPTION_CLOUD_RELOAD
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Reload
		Trans:	3	0
		Width:	60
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
Button:	{
	KeyName:	BTN_CLOUD_RELOAD
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_CLOUD_DENSITY
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Density
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_CLOUD_DENSITY
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_CLOUD_DENSITY_SLIDE
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	..
		Trans:	0	2
		Width:	18
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_CLOUD_DEPTH
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Depth
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_CLOUD_DEPTH
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
EditBox:	{
	KeyName:	EDB_CAPTION_CLOUD_SCALE
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Scale
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_CLOUD_SCALE
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
EditBox:	{
	KeyName:	EDB_CAPTION_CLOUD_COLOR
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Colour
		Trans:	3	0
		Width:	60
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
EditBox:	{
	KeyName:	EDB_CLOUD_COLOR
	Type:	1
	Position:	72	0
	Size:	130	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	126	0	16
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
		Width:	124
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
Button:	{
	KeyName:	BTN_CLOUD_COLOR
	Type:	6
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	206	0
	Size:	18	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	16
		Scale:	1	1
		Color:	1	1	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_FLARES
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Flares
		Trans:	3	0
		Width:	60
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
	KeyName:	LSB_FLARESLIST
	Position:	3	834
	Size:	220	64
	ListCellNo:	4
	ListCellOffset:	16
	ListCell:	{
		Size:	220	16
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	220	0	15
			Scale:	1	1
			Color:	0.16	0.14	0.12
		}
		Text:	{
			Text:	-
			Trans:	3	0
			Width:	200
			Font:	0
			Color:	1	0.95	0.85	1
		}
	}
	ListCell:	{
		Sort:	ROLLOVER
		Size:	220	16
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	220	0	15
			Scale:	1	1
			Color:	0.24	0.20	0.15
		}
	}
	ListCell:	{
		Sort:	SELECT
		Size:	220	16
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	220	0	15
			Scale:	1	1
			Color:	0.45	0.33	0.16
		}
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_SUNS
	Type:	1
	Position:	3	0
	Size:	66	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	16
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
		Text:	Suns
		Trans:	3	0
		Width:	60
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
	KeyName:	LSB_SUNS_LIST
	Position:	3	0
	Size:	220	64
	ListCellNo:	4
	ListCellOffset:	16
	ListCell:	{
		Size:	220	16
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	220	0	15
			Scale:	1	1
			Color:	0.16	0.14	0.12
		}
		Text:	{
			Text:	-
			Trans:	3	0
			Width:	200
			Font:	0
			Color:	1	0.95	0.85	1
		}
	}
	ListCell:	{
		Sort:	ROLLOVER
		Size:	220	16
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	220	0	15
			Scale:	1	1
			Color:	0.24	0.20	0.15
		}
	}
	ListCell:	{
		Sort:	SELECT
		Size:	220	16
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	220	0	15
			Scale:	1	1
			Color:	0.45	0.33	0.16
		}
	}
}
