/* Editor panel 32 (Level objects), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_LEVEL_OBJECTS
Position:	360	80
Size:	278	300
WindowDragStyle:	1
DragRegion:	21	4	258	25
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	278	300
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	278	0	300
		Scale:	1	1
		Color:	0.12	0.11	0.1
	}
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	5
	Size:	200	18
	Text:	{
		TextKN:	EDITOR_PANEL_32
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
EditBox:	{
	KeyName:	EDB_OBJECTLIST_FILTER
	Type:	1
	Position:	3	23
	Size:	78	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	74	0	20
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
		Width:	70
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
ComboBox:	{
	KeyName:	COM_OBJECTLIST_FILTER
	Position:	82	23
	Size:	170	176
	Button:	{
		Position:	154	0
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
		Size:	154	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	150	0	16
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
			Width:	148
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
		ListCellNo:	10
		ListCellOffset:	16
		ListCell:	{
			Size:	154	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	154	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	148
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	154	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	154	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
ListBox:	{
	KeyName:	LSB_OBJECTLIST
	Position:	3	42
	Size:	256	240
	ListCellNo:	12
	ListCellOffset:	20
	ListCell:	{
		Size:	256	20
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	256	0	19
			Scale:	1	1
			Color:	0.16	0.14	0.12
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	0.6	0.6
			Color:	1	1	1
		}
		Sprite:	{
			Texture:	MorvaData\Textures\GUI_QE.dds
			SourceRect:	353	369	67	83
			Trans:	24	0
			Scale:	1	1
			Color:	1	1	1
		}
		Text:	{
			Text:	-
			Trans:	50	3
			Width:	200
			Font:	0
			Color:	1	0.95	0.85	1
		}
	}
	ListCell:	{
		Sort:	ROLLOVER
		Size:	256	20
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	256	0	19
			Scale:	1	1
			Color:	0.24	0.20	0.15
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	0.6	0.6
			Color:	1	1	1
		}
		Sprite:	{
			Texture:	MorvaData\Textures\GUI_QE.dds
			SourceRect:	353	369	67	83
			Trans:	24	0
			Scale:	1	1
			Color:	1	1	1
		}
		Text:	{
			Text:	-
			Trans:	50	3
			Width:	200
			Font:	0
			Color:	1	0.95	0.85	1
		}
	}
	ListCell:	{
		Sort:	SELECT
		Size:	256	20
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	256	0	19
			Scale:	1	1
			Color:	0.45	0.33	0.16
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	32	0	32
			Scale:	0.6	0.6
			Color:	1	1	1
		}
		Sprite:	{
			Texture:	MorvaData\Textures\GUI_QE.dds
			SourceRect:	353	369	67	83
			Trans:	24	0
			Scale:	1	1
			Color:	1	1	1
		}
		Text:	{
			Text:	-
			Trans:	50	3
			Width:	200
			Font:	0
			Color:	1	0.95	0.85	1
		}
	}
}
