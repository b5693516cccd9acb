/* Panel 27: the building catalogue. Three tabs, the filter bar with its "All" entry
   (the code clones the other 59 entries and lays them out in two lines of 16), the
   frame over the chosen entry, the list of seven rows (row 0 here, rows 1 to 6 cloned)
   with its slider, one star that the code clones into the pool of 140, and the close
   button. */
KeyName:	PNL_BUILDINGCATALOGUE
Size:	915	632
Align:	aCenter
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	915	632
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	915	0	632
		Scale:	1	1
		Color:	0.14	0.11	0.08
	}
}
SpriteHolder:	{
	KeyName:	SPR_FILTER_BACK
	Position:	20	72
	Size:	870	118
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	870	0	118
		Scale:	1	1
		Color:	0.20	0.16	0.11
	}
}
Label:	{
	KeyName:	LAB_TITLE
	Position:	20	10
	Size:	875	24
	Text:	{
		TextKN:	CAP_BuildingCatalogue
		Width:	875
		Align:	taCenter
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
RadioButton:	{
	KeyName:	RBT_PRODUCTION_BUILDINGS
	Type:	1
	GroopIndex:	1
	Position:	23	43
	Size:	275	26
	Button:	{
		Position:	0	0
		Size:	275	26
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	275	0	26
		Scale:	1	1
		Color:	0.24	0.18	0.12
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	275	0	26
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		TextKN:	CAP_CatalogueProduction
		Trans:	0	6
		Width:	275
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_TOWN_BUILDINGS
	Type:	1
	GroopIndex:	1
	Position:	316	43
	Size:	275	26
	Button:	{
		Position:	0	0
		Size:	275	26
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	275	0	26
		Scale:	1	1
		Color:	0.24	0.18	0.12
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	275	0	26
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		TextKN:	CAP_CatalogueTown
		Trans:	0	6
		Width:	275
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_HOUSES
	Type:	1
	GroopIndex:	1
	Position:	617	43
	Size:	275	26
	Button:	{
		Position:	0	0
		Size:	275	26
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	275	0	26
		Scale:	1	1
		Color:	0.24	0.18	0.12
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	275	0	26
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		TextKN:	CAP_CatalogueHouses
		Trans:	0	6
		Width:	275
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_BUILDING_0
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	25	75
	Size:	56	57
	Sprite:	{
		Texture:	Data\Textures\GUI\InGameMenuIcon.dds
		SourceRect:	448	504	171	228
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\InGameMenuIcon.dds
		SourceRect:	504	560	171	228
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\InGameMenuIcon.dds
		SourceRect:	504	560	171	228
		Scale:	1	1
	}
}
Slider:	{
	KeyName:	SLD_FILTER_BAR
	Position:	893	75
	Size:	12	112
	SliderWidth:	16
	Button:	{
		Position:	0	0
		Size:	12	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	12	0	16
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
}
SpriteHolder:	{
	KeyName:	SPR_HIGHLIGHTS
	Position:	21	71
	Size:	64	64
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	64	0	64
		Scale:	1	1
		Color:	1	0.85	0.4
		Transparent:	0.4
	}
}
Slider:	{
	KeyName:	SLD_BUILDINGS_BAR
	Position:	893	192
	Size:	12	418
	SliderWidth:	16
	Button:	{
		Position:	0	0
		Size:	12	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	12	0	16
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
}
SpriteHolder:	{
	KeyName:	SPR_LIST_ICON_BACK_0
	Position:	22	192
	Size:	864	61
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	864	0	61
		Scale:	1	1
		Color:	0.22	0.17	0.12
	}
}
SpriteHolder:	{
	KeyName:	SPR_LIST_ICON_0
	Position:	26	194
	Size:	56	57
	Sprite:	{
		Texture:	Data\Textures\GUI\InGameMenuIcon.dds
		SourceRect:	0	56	0	57
		Scale:	1	1
	}
}
Label:	{
	KeyName:	LAB_LIST_NAME_0
	Position:	86	207
	Size:	400	30
	Text:	{
		Text:	-
		Width:	400
		Font:	0
		Color:	1	1	0.84	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_LIST_WARNING_0
	Position:	853	207
	Size:	30	30
	Sprite:	{
		Texture:	Data\Textures\GUI\CatalogueIcons.dds
		SourceRect:	202	232	2	32
		Scale:	1	1
	}
}
/* the workers' count ends left of the warning icon */
Label:	{
	KeyName:	LAB_LIST_WORKER_0
	Position:	841	207
	Size:	12	30
	Text:	{
		Text:	-
		Trans:	-90	0
		Width:	100
		Align:	taRight
		Font:	0
		Color:	1	1	1	1
	}
}
Label:	{
	KeyName:	LAB_LIST_PRODUCED_0
	Position:	736	207
	Size:	60	30
	Text:	{
		Text:	-
		Width:	60
		Font:	0
		Color:	1	1	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_LIST_STAR_0
	Position:	688	207
	Size:	20	20
	Sprite:	{
		Texture:	Data\Textures\GUI\CatalogueIcons.dds
		SourceRect:	2	22	2	22
		Scale:	1	1
	}
}
Button:	{
	KeyName:	BTN_CLOSE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	883	8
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
