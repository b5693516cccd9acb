/* Panel 21: the animal pen window. For now the box of the chosen animals and the drop-down
   list of the animals the town may keep; the window's other lines come with the window. */
KeyName:	PNL_ANIMALPEN
Position:	60	120
Size:	378	320
Sprite3x3Holder:	{
	KeyName:	SP3_BACKGROUND
	Position:	6	6
	Size:	366	310
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	0	16	0	16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	16	32	0	16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	32	48	0	16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	0	16	16	32
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	16	32	16	32
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	32	48	16	32
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	0	16	32	48
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	16	32	32	48
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	32	48	32	48
	}
}
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	14	14
	Size:	350	294
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	350	0	294
		Scale:	1	1
		Color:	0.14	0.11	0.08
	}
}
Label:	{
	KeyName:	LAB_TITLE
	Position:	20	18
	Size:	300	24
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CROP_TYPE_BACK
	Position:	21	60
	Size:	284	34
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	284	0	34
		Scale:	1	1
		Color:	0.25	0.19	0.12
	}
}
Button:	{
	KeyName:	BTN_DROPDOWN
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	311	63
	Size:	28	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	28
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	28
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	28
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	v
		Trans:	0	7
		Width:	28
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_DROPDOWN_BACKGROUND
	Position:	43	98
	Size:	292	128
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	292	0	128
		Scale:	1	1
		Color:	0.1	0.08	0.06
	}
}
Sprite3x3Holder:	{
	KeyName:	SP3_DROPDOWN_FRAME
	Position:	42	97
	Size:	294	130
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	0	16	0	16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	16	32	0	16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	32	48	0	16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	0	16	16	32
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	16	32	16	32
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	32	48	16	32
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	0	16	32	48
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	16	32	32	48
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	32	48	32	48
	}
}
ListBox:	{
	KeyName:	LSB_DROPDOWN_LIST
	Position:	46	97
	Size:	268	128
	ListCellNo:	4
	ListCellOffset:	32
	ScrollBarShowOnlyIfNeeded:	1
	ScrollBar:	{
		Position:	270	0
		Size:	16	128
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
		Size:	268	30
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	268	0	30
			Scale:	1	1
			Color:	0.18	0.14	0.1
		}
		Sprite:	{
			Texture:	Data\Textures\GUI\ResourceIcons.dds
			SourceRect:	0	24	0	24
			Trans:	4	3
			Scale:	1	1
		}
		Text:	{
			Text:	-
			Trans:	36	8
			Width:	220
		}
		Text:	{
			Text:	-
			Trans:	258	8
			Width:	8
		}
		Sort:	ROLLOVER
		Size:	268	30
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	268	0	30
			Scale:	1	1
			Color:	0.3	0.22	0.12
		}
		Sprite:	{
			Texture:	Data\Textures\GUI\ResourceIcons.dds
			SourceRect:	0	24	0	24
			Trans:	4	3
			Scale:	1	1
		}
		Text:	{
			Text:	-
			Trans:	36	8
			Width:	220
		}
		Text:	{
			Text:	-
			Trans:	258	8
			Width:	8
		}
		Sort:	SELECT
		Size:	268	30
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	268	0	30
			Scale:	1	1
			Color:	0.55	0.4	0.18
		}
		Sprite:	{
			Texture:	Data\Textures\GUI\ResourceIcons.dds
			SourceRect:	0	24	0	24
			Trans:	4	3
			Scale:	1	1
		}
		Text:	{
			Text:	-
			Trans:	36	8
			Width:	220
		}
		Text:	{
			Text:	-
			Trans:	258	8
			Width:	8
		}
	}
}
