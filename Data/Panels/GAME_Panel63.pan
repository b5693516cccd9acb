/* Panel 63: the object list, written by tools/make-editor-object-panels.pl */
KeyName:	PNL_GAME63
Size:	278	250
Position:	10	420
WindowDragStyle:	1
DragRegion:	21	4	237	21
Window:	{
	BorderStyle:	4
	Dragable:	1
	Size:	278	250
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
		TextKN:	EDITOR_OBJECT_LIST
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	80	9
	Size:	156	9
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	9
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	152	0	9
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	9
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
}
Button:	{
	KeyName:	BTN_WINMINIMIZE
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
		Trans:	0	1
		Width:	14
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_WINEXIT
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
		Trans:	0	1
		Width:	14
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_OBJECTLIST_FILTER
	Type:	1
	Position:	3	23
	Size:	76	16
	TextSort:	0
	TextLimitByNumber:	127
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
		TextKN:	EDITOR_OBJECT_FILTER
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
	KeyName:	COM_OBJECTLIST_FILTER
	Position:	82	23
	Size:	192	48
	Button:	{
		Position:	176	0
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
		Size:	176	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	172	0	16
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
			Width:	170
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
		ListCellNo:	2
		ListCellOffset:	16
		ListCell:	{
			Size:	176	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	176	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	170
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	176	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	176	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
ListBox:	{
	KeyName:	LSB_OBJECTLIST
	Position:	3	42
	Size:	272	204
	ListCellNo:	6
	ListCellOffset:	34
	ListCell:	{
		Size:	272	34
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	272	0	33
			Scale:	1	1
			Color:	0.16	0.14	0.12
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	128	0	128
			Trans:	1	1
			Scale:	0.25	0.25
			Color:	1	1	1
		}
		Text:	{
			Text:	-
			Trans:	40	9
			Width:	212
			Font:	0
			Color:	1	0.95	0.85	1
		}
	}
	ListCell:	{
		Sort:	ROLLOVER
		Size:	272	34
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	272	0	33
			Scale:	1	1
			Color:	0.24	0.20	0.15
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	128	0	128
			Trans:	1	1
			Scale:	0.25	0.25
			Color:	1	1	1
		}
		Text:	{
			Text:	-
			Trans:	40	9
			Width:	212
			Font:	0
			Color:	1	0.95	0.85	1
		}
	}
	ListCell:	{
		Sort:	SELECT
		Size:	272	34
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	272	0	33
			Scale:	1	1
			Color:	0.45	0.33	0.16
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	128	0	128
			Trans:	1	1
			Scale:	0.25	0.25
			Color:	1	1	1
		}
		Text:	{
			Text:	-
			Trans:	40	9
			Width:	212
			Font:	0
			Color:	1	0.95	0.85	1
		}
	}
}
