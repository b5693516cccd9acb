/* Panel 17: the stock window, written by tools/make-hud-panels.pl. The list's rows carry five
   cells: the resource icon, the lock marker (cut from the stock cells), name, quantity and
   price. The code places the detail controls, clones the graph's bars and month labels
   from their "_0" prototypes and keeps the panel inside the screen at 911 x 455. */
KeyName:	PNL_STOCK
Position:	500	200
Size:	911	480
Sprite3x3Holder:	{
	KeyName:	SP3_BACKGROUND
	Position:	0	0
	Size:	911	480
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
	Position:	8	8
	Size:	895	464
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	895	0	464
		Scale:	1	1
		Color:	0.14	0.11	0.08
	}
}
Label:	{
	KeyName:	LAB_TITLE
	Position:	20	14
	Size:	300	24
	Text:	{
		TextKN:	CAP_STOCK
		Width:	300
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CLOSE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	875	10
	Size:	26	26
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	26	0	26
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	26	0	26
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	26	0	26
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	x
		Trans:	0	6
		Width:	26
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_ITEM_LIST_NAME
	Position:	52	48
	Size:	200	24
	Text:	{
		TextKN:	CAP_Resources
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_ITEM_LIST_QUANTITY
	Position:	262	48
	Size:	100	24
	Text:	{
		TextKN:	CAP_Quantity
		Width:	100
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_ITEM_LIST_PRICE
	Position:	372	48
	Size:	90	24
	Text:	{
		TextKN:	price
		Width:	90
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
ListBox:	{
	KeyName:	LSB_STOCK
	Position:	16	76
	Size:	450	330
	ListCellNo:	11
	ListCellOffset:	30
	ScrollBarShowOnlyIfNeeded:	1
	ScrollBar:	{
		Position:	452	0
		Size:	16	330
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
		Size:	450	30
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	450	0	28
			Scale:	1	1
			Color:	0.18	0.14	0.1
		}
		Sprite:	{
			Texture:	Data\Textures\GUI\ResourceIcons.dds
			SourceRect:	0	24	0	24
			Trans:	4	2
			Scale:	1	1
		}
		Sprite:	{
			Texture:	Data\Textures\GUI\StockCells.dds
			SourceRect:	2	3	2	3
			Trans:	8	2
			Scale:	1	1
		}
		Text:	{
			Text:	-
			Trans:	36	6
			Width:	200
		}
		Text:	{
			Text:	-
			Trans:	246	6
			Width:	100
		}
		Text:	{
			Text:	-
			Trans:	356	6
			Width:	90
		}
		Sort:	ROLLOVER
		Size:	450	30
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	450	0	28
			Scale:	1	1
			Color:	0.36	0.26	0.14
		}
		Sprite:	{
			Texture:	Data\Textures\GUI\ResourceIcons.dds
			SourceRect:	0	24	0	24
			Trans:	4	2
			Scale:	1	1
		}
		Sprite:	{
			Texture:	Data\Textures\GUI\StockCells.dds
			SourceRect:	2	3	2	3
			Trans:	8	2
			Scale:	1	1
		}
		Text:	{
			Text:	-
			Trans:	36	6
			Width:	200
		}
		Text:	{
			Text:	-
			Trans:	246	6
			Width:	100
		}
		Text:	{
			Text:	-
			Trans:	356	6
			Width:	90
		}
		Sort:	SELECT
		Size:	450	30
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	450	0	28
			Scale:	1	1
			Color:	0.5	0.36	0.16
		}
		Sprite:	{
			Texture:	Data\Textures\GUI\ResourceIcons.dds
			SourceRect:	0	24	0	24
			Trans:	4	2
			Scale:	1	1
		}
		Sprite:	{
			Texture:	Data\Textures\GUI\StockCells.dds
			SourceRect:	2	3	2	3
			Trans:	8	2
			Scale:	1	1
		}
		Text:	{
			Text:	-
			Trans:	36	6
			Width:	200
		}
		Text:	{
			Text:	-
			Trans:	246	6
			Width:	100
		}
		Text:	{
			Text:	-
			Trans:	356	6
			Width:	90
		}
	}
}
Label:	{
	KeyName:	LAB_COIN_NAME
	Position:	20	414
	Size:	200	24
	Text:	{
		Text:	-
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_COIN_NO
	Position:	220	414
	Size:	60	24
	Text:	{
		Text:	-
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION_CAPACITY
	Position:	20	442
	Size:	260	24
	Text:	{
		Text:	-
		Width:	260
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_FOOD
	Position:	290	414
	Size:	180	24
	Text:	{
		Text:	-
		Width:	180
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_BIG_ICON
	Position:	488	104
	Size:	64	64
	Sprite:	{
		Texture:	Data\Textures\GUI\BigResourceIcons.dds
		SourceRect:	0	128	0	128
		Scale:	0.5	0.5
	}
}
Label:	{
	KeyName:	LAB_ITEM_NAME
	Position:	574	86
	Size:	260	24
	Text:	{
		Text:	-
		Width:	260
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_ITEM_QUANTITY
	Position:	574	118
	Size:	260	24
	Text:	{
		Text:	-
		Width:	260
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_ITEM_CAP_BACK
	Position:	494	154
	Size:	356	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	356	0	30
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
}
Label:	{
	KeyName:	LAB_ITEM_CAP
	Position:	574	156
	Size:	130	24
	Text:	{
		Text:	-
		Width:	130
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_LIMIT
	Type:	1
	Position:	741	156
	Size:	80	24
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	24
		Scale:	1	1
		Color:	0.3	0.25	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	78	0	24
		Scale:	1	1
		Color:	0.3	0.25	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	24
		Scale:	1	1
		Color:	0.3	0.25	0.18
	}
	Text:	{
		Trans:	4	2
		Width:	76
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	18
		Scale:	1	1
		Color:	1	1	1
	}
}
Button:	{
	KeyName:	BTN_LIMIT_MINUS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	715	156
	Size:	22	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	4
		Width:	22
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_LIMIT_PLUS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	825	156
	Size:	22	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	4
		Width:	22
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_RESOURCE_LOOCK
	Position:	853	157
	Size:	24	24
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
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
	/* the check mark, shown while the box is checked */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Trans:	4	4
		Scale:	1	1
		Color:	1	0.95	0.85
	}
}
SpriteHolder:	{
	KeyName:	SPR_GRAPH_BACKGROUND
	Position:	481	261
	Size:	366	160
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	366	0	160
		Scale:	1	1
		Color:	0.1	0.08	0.06
	}
}
Label:	{
	KeyName:	LAB_STATS_A
	Position:	480	230
	Size:	200	24
	Text:	{
		Text:	-
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_STATS_B
	Position:	848	230
	Size:	200	24
	Text:	{
		Text:	-
		Width:	200
		Align:	taRight
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_GRAPH_IN_BAR_0
	Position:	487	353
	Size:	25	60
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	1
		Scale:	25	60
		Color:	0.86	0.7	0.32
	}
}
SpriteHolder:	{
	KeyName:	SPR_GRAPH_OUT_BAR_0
	Position:	500	353
	Size:	13	60
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	1
		Scale:	13	60
		Color:	0.55	0.3	0.2
	}
}
Label:	{
	KeyName:	LAB_GRAPH_MONTH_0
	Position:	485	414
	Size:	28	20
	Text:	{
		Text:	1
		Width:	28
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_GRAPH_SORT_A
	Type:	1
	GroopIndex:	1
	Position:	853	261
	Size:	48	26
	Button:	{
		Position:	0	0
		Size:	48	26
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	26
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	26
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	A
		Trans:	0	4
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_GRAPH_SORT_B
	Type:	1
	GroopIndex:	1
	Position:	853	292
	Size:	48	26
	Button:	{
		Position:	0	0
		Size:	48	26
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	26
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	26
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	B
		Trans:	0	4
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_GRAPH_SORT_C
	Type:	1
	GroopIndex:	1
	Position:	853	323
	Size:	48	26
	Button:	{
		Position:	0	0
		Size:	48	26
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	26
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	26
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	C
		Trans:	0	4
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_GRAPH_SORT_D
	Type:	1
	GroopIndex:	1
	Position:	853	354
	Size:	48	26
	Button:	{
		Position:	0	0
		Size:	48	26
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	26
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	26
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	D
		Trans:	0	4
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_GRAPH_YEAR_MINUS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	480	445
	Size:	26	26
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	26	0	26
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	26	0	26
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	26	0	26
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	<
		Trans:	0	4
		Width:	26
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_GRAPH_OYEAR
	Position:	585	444
	Size:	160	24
	Text:	{
		Text:	-
		Width:	160
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_GRAPH_YEAR_PLUS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	821	445
	Size:	26	26
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	26	0	26
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	26	0	26
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	26	0	26
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	>
		Trans:	0	4
		Width:	26
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
