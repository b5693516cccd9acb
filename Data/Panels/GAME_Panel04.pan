/* Panel 4: the build menu bar. Six category buttons and the remove button, each a 48 x 48
   icon with three looks; the code lays them out. The list button at the right end opens
   the buildings-by-type list (panel 9) and keeps its place from this file. "SPR_HIHHLIGHTS" is the frame over the
   open one (the key is spelled so in every panel file of the bar). */
KeyName:	PNL_BUILDMENU
Size:	514	58
Align:	aBottomCenter
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	514	58
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	514	0	58
		Scale:	1	1
		Color:	0.16	0.12	0.08
	}
}
SpriteHolder:	{
	KeyName:	SPR_HIHHLIGHTS
	Position:	44	1
	Size:	56	56
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	56
		Scale:	1	1
		Color:	1	0.85	0.4
		Transparent:	0.4
	}
}
Button:	{
	KeyName:	BTN_BUILD_HOUSE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	48	5
	Size:	48	48
	HintSort:	1
	HintValKN:	CAP_BuildHouses
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	0	48	48	96
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	0	48	96	144
		Scale:	1	1
	}
}
Button:	{
	KeyName:	BTN_BUILD_TOWN
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	102	5
	Size:	48	48
	HintSort:	1
	HintValKN:	CAP_BuildTown
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	48	96	0	48
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	48	96	48	96
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	48	96	96	144
		Scale:	1	1
	}
}
Button:	{
	KeyName:	BTN_BUILD_FARM
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	156	5
	Size:	48	48
	HintSort:	1
	HintValKN:	CAP_BuildFarming
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	96	144	0	48
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	96	144	48	96
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	96	144	96	144
		Scale:	1	1
	}
}
Button:	{
	KeyName:	BTN_BUILD_PRODUCTION
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	210	5
	Size:	48	48
	HintSort:	1
	HintValKN:	CAP_BuildProduction
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	144	192	0	48
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	144	192	48	96
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	144	192	96	144
		Scale:	1	1
	}
}
Button:	{
	KeyName:	BTN_BUILD_BEAUTIFICATION
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	264	5
	Size:	48	48
	HintSort:	1
	HintValKN:	CAP_BuildBeautification
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	192	240	0	48
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	192	240	48	96
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	192	240	96	144
		Scale:	1	1
	}
}
Button:	{
	KeyName:	BTN_BUILD_ROADS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	318	5
	Size:	48	48
	HintSort:	1
	HintValKN:	CAP_BuildRoads
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	240	288	0	48
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	240	288	48	96
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	240	288	96	144
		Scale:	1	1
	}
}
Button:	{
	KeyName:	BTN_REMOVE_OBJECTS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	372	5
	Size:	48	48
	HintSort:	1
	HintValKN:	CAP_RemoveObjects
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	288	336	0	48
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	288	336	48	96
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	288	336	96	144
		Scale:	1	1
	}
}
Button:	{
	KeyName:	BTN_BUILD_LIST
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	426	5
	Size:	48	48
	HintSort:	1
	HintValKN:	HINT_BuildingsList
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	=
		Trans:	0	14
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
