/* Editor panel 7 (Assembly properties), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_ASSEMBLY
Position:	40	80
Size:	300	640
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	300	640
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	300	0	640
		Scale:	1	1
		Color:	0.12	0.11	0.1
	}
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	5
	Size:	200	18
	Text:	{
		TextKN:	EDITOR_PANEL_7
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
ListBox:	{
	KeyName:	LSB_ASSEMBLYPARTS
	Position:	8	40
	Size:	280	120
	ListCellNo:	6
	ListCellOffset:	20
	ScrollBarShowOnlyIfNeeded:	1
	ScrollBar:	{
		Position:	264	0
		Size:	16	120
		SliderWidth:	16
		Button:	{
			Size:	16	16
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	16
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
		Button:	{
			Size:	16	16
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	16
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
		Button:	{
			Size:	16	12
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	12
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
	}
	ListCell:	{
		Size:	280	20
		Text:	{
			Text:	-
			Trans:	38	3
			Width:	222
		}
		Sprite:	{
			Texture:	MorvaData\Textures\GUI_QE.dds
			SourceRect:	353	369	67	83
			Trans:	0	2
			Scale:	1	1
			Color:	1	1	1
		}
		Sprite:	{
			Texture:	MorvaData\Textures\GUI_QE.dds
			SourceRect:	369	385	67	83
			Trans:	18	2
			Scale:	1	1
			Color:	1	1	1
		}
	}
}
ListBox:	{
	KeyName:	LSB_MODELLOD
	Position:	8	170
	Size:	280	100
	ListCellNo:	5
	ListCellOffset:	20
	ScrollBarShowOnlyIfNeeded:	1
	ScrollBar:	{
		Position:	264	0
		Size:	16	100
		SliderWidth:	16
		Button:	{
			Size:	16	16
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	16
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
		Button:	{
			Size:	16	16
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	16
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
		Button:	{
			Size:	16	12
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	12
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
	}
	ListCell:	{
		Size:	280	20
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	280	0	20
			Scale:	1	1
			Color:	0.18	0.14	0.1
		}
		Text:	{
			Text:	-
			Trans:	4	3
			Width:	256
		}
	}
}
ListBox:	{
	KeyName:	LSB_COLLISION
	Position:	8	280
	Size:	280	120
	ListCellNo:	6
	ListCellOffset:	20
	ScrollBarShowOnlyIfNeeded:	1
	ScrollBar:	{
		Position:	264	0
		Size:	16	120
		SliderWidth:	16
		Button:	{
			Size:	16	16
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	16
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
		Button:	{
			Size:	16	16
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	16
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
		Button:	{
			Size:	16	12
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	12
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
	}
	ListCell:	{
		Size:	280	20
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	280	0	20
			Scale:	1	1
			Color:	0.18	0.14	0.1
		}
		Text:	{
			Text:	-
			Trans:	4	3
			Width:	256
		}
	}
}
EditBox:	{
	KeyName:	EDB_POSITION
	Type:	1
	Position:	8	400
	Size:	90	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	86	0	20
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
		Width:	82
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
	KeyName:	EDB_POSITION2
	Type:	1
	Position:	102	400
	Size:	90	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	86	0	20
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
		Width:	82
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
	KeyName:	EDB_ROTATION
	Type:	1
	Position:	196	400
	Size:	90	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	86	0	20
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
		Width:	82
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
	KeyName:	EDB_PARTSORT
	Type:	1
	Position:	8	424
	Size:	160	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	156	0	20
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
		Width:	152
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
Button:	{
	KeyName:	BTN_POSITION_RESET
	Type:	1
	Position:	196	424
	Size:	44	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	44	0	20
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	44	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	44	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Undo P
		Trans:	0	4
		Width:	44
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ROTATION_RESET
	Type:	1
	Position:	248	424
	Size:	44	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	44	0	20
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	44	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	44	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Undo R
		Trans:	0	4
		Width:	44
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_LIFETIME
	Type:	1
	Position:	8	446
	Size:	90	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	86	0	20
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
		Width:	82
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
	KeyName:	EDB_LIFETIME
	Type:	1
	Position:	100	446
	Size:	90	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	86	0	20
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
		Width:	82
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
	KeyName:	COM_LIGHTTRANSTYPE
	Position:	196	446
	Size:	96	64
	Button:	{
		Position:	80	0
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
		Size:	80	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	76	0	16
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
			Width:	74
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
		ListCellNo:	3
		ListCellOffset:	16
		ListCell:	{
			Size:	80	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	80	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	74
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	80	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	80	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
		List:	{
			Sort:	0
			Member:	{
				PermanentLooping
				PermanentNotLooping
				DiesAfterTimeout
			}
		}
	}
}
EditBox:	{
	KeyName:	EDB_RADIUSGRAPH
	Type:	1
	Position:	8	468
	Size:	90	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	86	0	20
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
		Width:	82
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
Button:	{
	KeyName:	BTN_RADIUSGRAPH
	Type:	1
	Position:	100	468
	Size:	60	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	60	0	20
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	60	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	60	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Radius
		Trans:	0	4
		Width:	60
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_COLORGRAPH
	Type:	1
	Position:	8	490
	Size:	90	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	86	0	20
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
		Width:	82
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
Button:	{
	KeyName:	BTN_COLORGRAPH
	Type:	1
	Position:	100	490
	Size:	60	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	60	0	20
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	60	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	60	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Colour
		Trans:	0	4
		Width:	60
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_POSITIONGRAPH
	Type:	1
	Position:	8	512
	Size:	90	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	86	0	20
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
		Width:	82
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
Button:	{
	KeyName:	BTN_POSITIONGRAPH
	Type:	1
	Position:	100	512
	Size:	60	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	60	0	20
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	60	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	60	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Position
		Trans:	0	4
		Width:	60
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_SAVELIGHT
	Type:	1
	Position:	8	534
	Size:	110	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	110	0	20
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	110	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	110	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Save light
		Trans:	0	4
		Width:	110
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_LOADLIGHT
	Type:	1
	Position:	128	534
	Size:	110	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	110	0	20
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	110	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	110	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Load light
		Trans:	0	4
		Width:	110
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ADD_ASB_ELEMENT
	Type:	1
	Position:	257	22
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
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	4
		Width:	16
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_DELETE_ASB_ELEMENT
	Type:	1
	Position:	273	22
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
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	4
		Width:	16
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_MODELHITT
	Type:	1
	Position:	8	560
	Size:	190	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	186	0	20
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
		Width:	182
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
Button:	{
	KeyName:	BTN_MODELHITT
	Type:	1
	Position:	200	560
	Size:	90	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	90	0	20
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	90	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	90	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Hit model
		Trans:	0	4
		Width:	90
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_MODELFILE
	Type:	1
	Position:	8	584
	Size:	90	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	90	0	20
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	90	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	90	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Model
		Trans:	0	4
		Width:	90
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_MATERIALFILE
	Type:	1
	Position:	102	584
	Size:	90	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	90	0	20
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	90	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	90	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Materials
		Trans:	0	4
		Width:	90
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ANIMFILE
	Type:	1
	Position:	196	584
	Size:	90	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	90	0	20
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	90	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	90	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Animation
		Trans:	0	4
		Width:	90
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
ListBox:	{
	KeyName:	LSB_ANIMFILE
	Position:	8	608
	Size:	280	20
	ListCellNo:	1
	ListCellOffset:	20
	ScrollBarShowOnlyIfNeeded:	1
	ScrollBar:	{
		Position:	264	0
		Size:	16	20
		SliderWidth:	16
		Button:	{
			Size:	16	16
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	16
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
		Button:	{
			Size:	16	16
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	16
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
		Button:	{
			Size:	16	12
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	12
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
	}
	ListCell:	{
		Size:	280	20
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	280	0	20
			Scale:	1	1
			Color:	0.18	0.14	0.1
		}
		Text:	{
			Text:	-
			Trans:	4	3
			Width:	256
		}
	}
}
