/* Editor panel 19 (Shadow cascades), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_SHADOW_CASCADES
Position:	40	80
Size:	278	200
WindowDragStyle:	1
DragRegion:	21	4	258	25
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	278	200
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	278	0	200
		Scale:	1	1
		Color:	0.12	0.11	0.1
	}
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	5
	Size:	200	18
	Text:	{
		TextKN:	EDITOR_PANEL_19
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
Label:	{
	KeyName:	EDB_CAPTION_AABBSIZE
	Position:	3	34
	Size:	76	18
	Text:	{
		Text:	Volume
		Width:	76
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_AABBSIZE
	Type:	1
	Position:	82	34
	Size:	168	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	164	0	20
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
		Width:	160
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
	KeyName:	BTN_AABBSIZE
	Type:	1
	Position:	256	34
	Size:	18	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	20
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	>
		Trans:	0	4
		Width:	18
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	EDB_CAPTION_RENDERRANGE
	Position:	3	58
	Size:	76	18
	Text:	{
		Text:	Range
		Width:	76
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_RENDERRANGE
	Type:	1
	Position:	82	58
	Size:	168	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	164	0	20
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
		Width:	160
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
	KeyName:	BTN_RENDERRANGE
	Type:	1
	Position:	256	58
	Size:	18	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	20
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	>
		Trans:	0	4
		Width:	18
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	EDB_CAPTION_PARTITION
	Position:	3	148
	Size:	76	18
	Text:	{
		Text:	Partition
		Width:	76
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_PARTITION
	Type:	1
	Position:	82	148
	Size:	168	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	164	0	20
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
		Width:	160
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
	KeyName:	BTN_PARTITION
	Type:	1
	Position:	256	148
	Size:	18	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	20
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	>
		Trans:	0	4
		Width:	18
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	EDB_CAPTION_BIAS
	Position:	3	172
	Size:	76	18
	Text:	{
		Text:	Bias
		Width:	76
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_BIAS
	Type:	1
	Position:	82	172
	Size:	168	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	164	0	20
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
		Width:	160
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
	KeyName:	BTN_BIAS
	Type:	1
	Position:	256	172
	Size:	18	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	20
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	18	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	>
		Trans:	0	4
		Width:	18
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
ListBox:	{
	KeyName:	LSB_CASCADELIST
	Position:	8	82
	Size:	262	60
	ListCellNo:	3
	ListCellOffset:	20
	ScrollBarShowOnlyIfNeeded:	1
	ScrollBar:	{
		Position:	246	0
		Size:	16	60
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
		Size:	262	20
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	262	0	20
			Scale:	1	1
			Color:	0.18	0.14	0.1
		}
		Text:	{
			Text:	-
			Trans:	4	3
			Width:	238
		}
	}
}
