/* Editor panel 47 (Force feedback), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_FORCE_FEEDBACK
Position:	40	80
Size:	350	198
WindowDragStyle:	1
DragRegion:	21	4	330	25
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	350	198
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	350	0	198
		Scale:	1	1
		Color:	0.12	0.11	0.1
	}
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	5
	Size:	200	18
	Text:	{
		TextKN:	EDITOR_PANEL_47
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	120	9
	Size:	206	9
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
	Position:	330	5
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
	KeyName:	LSB_FORCEFEEDBACKLIST
	Position:	3	24
	Size:	344	120
	ListCellNo:	6
	ListCellOffset:	20
	ScrollBarShowOnlyIfNeeded:	1
	ScrollBar:	{
		Position:	328	0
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
		Size:	344	20
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	344	0	20
			Scale:	1	1
			Color:	0.18	0.14	0.1
		}
		Text:	{
			Text:	-
			Trans:	4	3
			Width:	320
		}
	}
}
EditBox:	{
	KeyName:	EDB_NAME_CAPTION
	Type:	1
	Position:	3	144
	Size:	92	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	88	0	20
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
		Width:	84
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
	KeyName:	EDB_NAME
	Type:	1
	Position:	98	144
	Size:	248	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	244	0	20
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
		Width:	240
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
	KeyName:	BTN_ADDGRAPH
	Type:	1
	Position:	3	162
	Size:	30	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	4
		Width:	30
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_REMOVEGRAPH
	Type:	1
	Position:	35	162
	Size:	30	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	4
		Width:	30
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_OPENGRAPH
	Type:	1
	Position:	67	162
	Size:	30	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	E
		Trans:	0	4
		Width:	30
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_TESTGRAPH
	Type:	1
	Position:	99	162
	Size:	30	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	T
		Trans:	0	4
		Width:	30
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_SAVEGRAPH
	Type:	1
	Position:	131	162
	Size:	30	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	S
		Trans:	0	4
		Width:	30
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
