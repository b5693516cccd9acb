/* Editor panel 22 (Localisation kit), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_LOCKIT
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
		TextKN:	EDITOR_PANEL_22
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
Button:	{
	KeyName:	BTN_PARSELOC
	Type:	1
	Position:	8	30
	Size:	180	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	180	0	24
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	180	0	24
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	180	0	24
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	EDITOR_LOCKIT_PARSE
		Trans:	0	4
		Width:	180
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ALL_TO_TABLE
	Type:	1
	Position:	8	58
	Size:	180	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	180	0	24
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	180	0	24
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	180	0	24
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	EDITOR_LOCKIT_ALL_TO_TABLE
		Trans:	0	4
		Width:	180
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ALL_TO_EXC
	Type:	1
	Position:	8	86
	Size:	180	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	180	0	24
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	180	0	24
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	180	0	24
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	EDITOR_LOCKIT_ALL_TO_EXC
		Trans:	0	4
		Width:	180
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_SAVE_TXT
	Type:	1
	Position:	8	114
	Size:	180	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	180	0	24
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	180	0	24
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	180	0	24
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	EDITOR_LOCKIT_SAVE_TXT
		Trans:	0	4
		Width:	180
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_ALL_TEXT_BASE
	Position:	8	144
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
ComboBox:	{
	KeyName:	COM_TEXT_BASE
	Position:	40	148
	Size:	148	48
	Button:	{
		Position:	132	0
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
		Size:	132	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	128	0	16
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
			Width:	126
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
			Size:	132	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	132	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	126
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	132	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	132	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
Button:	{
	KeyName:	BTN_SAVE_FOR_GAME
	Type:	1
	Position:	8	172
	Size:	86	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	86	0	20
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	86	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	86	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	4
		Width:	86
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_COMPARE_TEXTBASE
	Type:	1
	Position:	102	172
	Size:	86	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	86	0	20
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	86	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	86	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	4
		Width:	86
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_GAME_FONT
	Position:	8	176
	Size:	180	16
	Text:	{
		Text:	-
		Width:	180
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
