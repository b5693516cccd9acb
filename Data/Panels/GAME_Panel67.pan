/* Panel 67: the terrain brush, written by tools/make-terrain-brush-panel.pl. The code places
   the rows of the sculpt and the paint layout; the captions are edit boxes used as labels. */
KeyName:	PNL_GAME67
Size:	278	361
Position:	1620	120
WindowDragStyle:	1
DragRegion:	21	4	237	21
Window:	{
	BorderStyle:	4
	Dragable:	1
	Size:	278	361
	ColorA:	0.55	0.40	0.18
	ColorB:	0.10	0.09	0.08
	ColorC:	0.14	0.12	0.10
	ColorD:	0.30	0.24	0.16
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	3
	Size:	200	16
	Text:	{
		TextKN:	EDITOR_TERRAIN_CAPTION
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	80	9
	Size:	156	4
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	4
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	152	0	4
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
	KeyName:	BTN_WINMINIMIZE
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	240	5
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
		Text:	_
		Trans:	0	2
		Width:	14
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_WINEXIT
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	258	5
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
RadioButton:	{
	KeyName:	CHB_HEIGHT_MAP
	Type:	1
	GroopIndex:	1
	Position:	3	23
	Size:	30	30
	Button:	{
		Position:	0	0
		Size:	30	30
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		TextKN:	EDITOR_TERRAIN_HEIGHT
		Trans:	0	8
		Width:	30
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	CHB_TEXTURE_PAINT
	Type:	1
	GroopIndex:	1
	Position:	35	23
	Size:	30	30
	Button:	{
		Position:	0	0
		Size:	30	30
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		TextKN:	EDITOR_TERRAIN_PAINT
		Trans:	0	8
		Width:	30
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	CHB_TERRAIN_SMOOTH
	Type:	1
	GroopIndex:	1
	Position:	67	23
	Size:	30	30
	Button:	{
		Position:	0	0
		Size:	30	30
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		TextKN:	EDITOR_TERRAIN_SMOOTH
		Trans:	0	8
		Width:	30
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	CHB_TERRAIN_NULL
	Type:	1
	GroopIndex:	1
	Position:	99	23
	Size:	30	30
	Button:	{
		Position:	0	0
		Size:	30	30
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		TextKN:	EDITOR_TERRAIN_NULL
		Trans:	0	8
		Width:	30
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_BRUSH
	Type:	1
	Position:	3	55
	Size:	272	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	268	0	16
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
		TextKN:	EDITOR_TERRAIN_BRUSH
		Trans:	3	0
		Width:	266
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
	KeyName:	EDB_CAPTION_BRUSH_SORT
	Type:	1
	Position:	3	73
	Size:	76	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	72	0	16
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
		TextKN:	EDITOR_TERRAIN_SORT
		Trans:	3	0
		Width:	70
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
	KeyName:	COM_BRUSH_SORT
	Position:	82	73
	Size:	172	112
	Button:	{
		Position:	156	0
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
		Size:	156	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	152	0	16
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
			Width:	150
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
			Size:	156	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	156	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	150
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	156	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	156	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_BRUSH_SHAPE
	Type:	1
	Position:	3	73
	Size:	76	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	72	0	16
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
		TextKN:	EDITOR_TERRAIN_SHAPE
		Trans:	3	0
		Width:	70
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
	KeyName:	COM_BRUSH_SHAPE
	Position:	82	73
	Size:	172	112
	Button:	{
		Position:	156	0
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
		Size:	156	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	152	0	16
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
			Width:	150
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
			Size:	156	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	156	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	150
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	156	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	156	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
ListBox:	{
	KeyName:	LSB_BRUSH_TEXTURE
	Position:	3	91
	Size:	272	150
	ListCellNo:	3
	ListCellOffset:	50
	ListCell:	{
		Size:	272	50
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	272	0	49
			Scale:	1	1
			Color:	0.16	0.14	0.12
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	128	0	128
			Trans:	1	1
			Scale:	0.375	0.375
			Color:	1	1	1
		}
		Text:	{
			Text:	-
			Trans:	56	17
			Width:	196
			Font:	0
			Color:	1	0.95	0.85	1
		}
	}
	ListCell:	{
		Sort:	ROLLOVER
		Size:	272	50
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	272	0	49
			Scale:	1	1
			Color:	0.24	0.20	0.15
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	128	0	128
			Trans:	1	1
			Scale:	0.375	0.375
			Color:	1	1	1
		}
		Text:	{
			Text:	-
			Trans:	56	17
			Width:	196
			Font:	0
			Color:	1	0.95	0.85	1
		}
	}
	ListCell:	{
		Sort:	SELECT
		Size:	272	50
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	272	0	49
			Scale:	1	1
			Color:	0.45	0.33	0.16
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	128	0	128
			Trans:	1	1
			Scale:	0.375	0.375
			Color:	1	1	1
		}
		Text:	{
			Text:	-
			Trans:	56	17
			Width:	196
			Font:	0
			Color:	1	0.95	0.85	1
		}
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_BRUSH_SIZE
	Type:	1
	Position:	3	91
	Size:	76	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	72	0	16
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
		TextKN:	EDITOR_TERRAIN_SIZE
		Trans:	3	0
		Width:	70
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
	KeyName:	EDB_BRUSH_SIZE
	Type:	1
	Position:	82	91
	Size:	172	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	168	0	16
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
		Width:	166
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
	KeyName:	BTN_BRUSH_SIZE
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	256	91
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
	KeyName:	EDB_CAPTION_BRUSH_DENSITY
	Type:	1
	Position:	3	109
	Size:	76	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	72	0	16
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
		TextKN:	EDITOR_TERRAIN_STRENGTH
		Trans:	3	0
		Width:	70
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
	KeyName:	EDB_BRUSH_DENSITY
	Type:	1
	Position:	82	109
	Size:	172	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	168	0	16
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
		Width:	166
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
	KeyName:	BTN_BRUSH_DENSITY
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	256	109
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
	KeyName:	EDB_CAPTION_ACTIONS
	Type:	1
	Position:	3	127
	Size:	272	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	268	0	16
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
		TextKN:	EDITOR_TERRAIN_ACTIONS
		Trans:	3	0
		Width:	266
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
	KeyName:	BTN_SAVE_DATA
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	3	145
	Size:	120	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	120	0	18
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	120	0	18
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		TextKN:	EDITOR_TERRAIN_SAVE
		Trans:	0	2
		Width:	120
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
