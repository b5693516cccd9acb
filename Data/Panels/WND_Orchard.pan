/* Panel 20: the orchard window. Its workers and the city's Farmer target, the tree kind of
   the next season (a press on the box or the arrow opens the drop-down of unlocked trees),
   the upkeep and the yearly production of the kind grown now, its efficiency and the field's
   fertility and, while pests infest it, their extermination. Slots 0 to 2 of each numbered
   family are in this file; the window lays its lines out itself and cuts its background to
   the height they take. */
KeyName:	PNL_ORCHARD
Size:	378	520
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	14	14
	Size:	350	672
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	350	0	672
		Scale:	1	1
		Color:	0.14	0.11	0.08
	}
}
Sprite3x3Holder:	{
	KeyName:	SP3_BACKGROUND
	Position:	6	6
	Size:	366	676
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	8	0	8
		Scale:	1	1
		Color:	0.55	0.42	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	8	0	8
		Scale:	1	1
		Color:	0.55	0.42	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	8	0	8
		Scale:	1	1
		Color:	0.55	0.42	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	8	0	8
		Scale:	1	1
		Color:	0.55	0.42	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	8	0	8
		Scale:	1	1
		Color:	0.55	0.42	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	8	0	8
		Scale:	1	1
		Color:	0.55	0.42	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	8	0	8
		Scale:	1	1
		Color:	0.55	0.42	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	8	0	8
		Scale:	1	1
		Color:	0.55	0.42	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	8	0	8
		Scale:	1	1
		Color:	0.55	0.42	0.22
	}
}
Button:	{
	KeyName:	BTN_CLOSE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	330	20
	Size:	24	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	0.36	0.16	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	0.62	0.26	0.14
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	X
		Trans:	0	4
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_WORKER_AMOUNT
	Position:	60	60
	Size:	80	20
	Text:	{
		Text:	-
		Width:	80
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
Button:	{
	KeyName:	BTN_WORKER_MINUS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	24	58
	Size:	28	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	24
		Scale:	1	1
		Color:	0.36	0.16	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	24
		Scale:	1	1
		Color:	0.62	0.26	0.14
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	24
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	4
		Width:	28
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_WORKER_PLUS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	146	58
	Size:	28	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	24
		Scale:	1	1
		Color:	0.36	0.16	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	24
		Scale:	1	1
		Color:	0.62	0.26	0.14
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	24
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	4
		Width:	28
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_LIMIT_AMOUNT
	Position:	230	60
	Size:	80	20
	Text:	{
		Text:	-
		Width:	80
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
Button:	{
	KeyName:	BTN_LIMIT_MINUS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	194	58
	Size:	28	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	24
		Scale:	1	1
		Color:	0.36	0.16	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	24
		Scale:	1	1
		Color:	0.62	0.26	0.14
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	24
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	4
		Width:	28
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
	Position:	316	58
	Size:	28	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	24
		Scale:	1	1
		Color:	0.36	0.16	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	24
		Scale:	1	1
		Color:	0.62	0.26	0.14
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	24
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	4
		Width:	28
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CROP_TYPE_BACK
	Position:	21	180
	Size:	300	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	300	0	40
		Scale:	1	1
		Color:	0.18	0.14	0.10
	}
}
Label:	{
	KeyName:	LAB_CROP_TYPE
	Position:	21	150
	Size:	300	20
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CROP_TYPE_RESOURCE
	Position:	46	190
	Size:	24	24
	Sprite:	{
		Texture:	Data\Textures\GUI\ResourceIcons.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	1.00	1.00	1.00
	}
}
Label:	{
	KeyName:	LAB_CROP_TYPE_RESOURCE
	Position:	74	191
	Size:	220	20
	Text:	{
		Text:	-
		Width:	220
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
Button:	{
	KeyName:	BTN_DROPDOWN
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	324	184
	Size:	28	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	28
		Scale:	1	1
		Color:	0.36	0.16	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	28
		Scale:	1	1
		Color:	0.62	0.26	0.14
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	28
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	v
		Trans:	0	4
		Width:	28
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_INPUT_BACK
	Position:	21	326
	Size:	330	80
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	330	0	80
		Scale:	1	1
		Color:	0.18	0.14	0.10
	}
}
SpriteHolder:	{
	KeyName:	SPR_INPUT_ICON
	Position:	32	320
	Size:	40	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	40	0	20
		Scale:	1	1
		Color:	0.30	0.22	0.12
	}
}
Label:	{
	KeyName:	LAB_INPUT
	Position:	80	328
	Size:	260	20
	Text:	{
		Text:	-
		Width:	260
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_OUTPUT_BACK
	Position:	21	416
	Size:	330	80
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	330	0	80
		Scale:	1	1
		Color:	0.18	0.14	0.10
	}
}
SpriteHolder:	{
	KeyName:	SPR_OUTPUT_ICON
	Position:	32	410
	Size:	40	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	40	0	20
		Scale:	1	1
		Color:	0.30	0.22	0.12
	}
}
Label:	{
	KeyName:	LAB_OUTPUT
	Position:	80	418
	Size:	260	20
	Text:	{
		Text:	-
		Width:	260
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_IN_RESOURCE_0
	Position:	42	371
	Size:	24	24
	Sprite:	{
		Texture:	Data\Textures\GUI\ResourceIcons.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	1.00	1.00	1.00
	}
}
Label:	{
	KeyName:	LAB_IN_RESOURCE_0
	Position:	74	370
	Size:	60	20
	Text:	{
		Text:	-
		Width:	60
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_IN_RESOURCE_1
	Position:	142	371
	Size:	24	24
	Sprite:	{
		Texture:	Data\Textures\GUI\ResourceIcons.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	1.00	1.00	1.00
	}
}
Label:	{
	KeyName:	LAB_IN_RESOURCE_1
	Position:	174	370
	Size:	60	20
	Text:	{
		Text:	-
		Width:	60
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_IN_RESOURCE_2
	Position:	242	371
	Size:	24	24
	Sprite:	{
		Texture:	Data\Textures\GUI\ResourceIcons.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	1.00	1.00	1.00
	}
}
Label:	{
	KeyName:	LAB_IN_RESOURCE_2
	Position:	274	370
	Size:	60	20
	Text:	{
		Text:	-
		Width:	60
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_OUT_RESOURCE_0
	Position:	42	462
	Size:	24	24
	Sprite:	{
		Texture:	Data\Textures\GUI\ResourceIcons.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	1.00	1.00	1.00
	}
}
Label:	{
	KeyName:	LAB_OUT_RESOURCE_0
	Position:	74	461
	Size:	60	20
	Text:	{
		Text:	-
		Width:	60
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_OUT_RESOURCE_1
	Position:	142	462
	Size:	24	24
	Sprite:	{
		Texture:	Data\Textures\GUI\ResourceIcons.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	1.00	1.00	1.00
	}
}
Label:	{
	KeyName:	LAB_OUT_RESOURCE_1
	Position:	174	461
	Size:	60	20
	Text:	{
		Text:	-
		Width:	60
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_OUT_RESOURCE_2
	Position:	242	462
	Size:	24	24
	Sprite:	{
		Texture:	Data\Textures\GUI\ResourceIcons.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	1.00	1.00	1.00
	}
}
Label:	{
	KeyName:	LAB_OUT_RESOURCE_2
	Position:	274	461
	Size:	60	20
	Text:	{
		Text:	-
		Width:	60
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_PEST_BACK
	Position:	21	615
	Size:	330	74
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	330	0	74
		Scale:	1	1
		Color:	0.30	0.10	0.08
	}
}
Label:	{
	KeyName:	LAB_CAP_PEST
	Position:	21	617
	Size:	300	20
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
Button:	{
	KeyName:	BTN_PEST
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	63	653
	Size:	250	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	250	0	30
		Scale:	1	1
		Color:	0.36	0.16	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	250	0	30
		Scale:	1	1
		Color:	0.62	0.26	0.14
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	250	0	30
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	4
		Width:	250
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_DROPDOWN_BACKGROUND
	Position:	43	222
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
	Position:	42	221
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
	Position:	46	221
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
Label:	{
	KeyName:	LAB_EFFICIENCY
	Position:	21	407
	Size:	330	24
	Text:	{
		Text:	-
		Width:	330
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
Label:	{
	KeyName:	LAB_FERTILITY
	Position:	21	441
	Size:	330	24
	Text:	{
		Text:	-
		Width:	330
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
