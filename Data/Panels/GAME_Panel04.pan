/* Panel 4: the build menu bar. Six category buttons and the remove button, each a 48 x 48
   icon with three looks; the code lays them out. "SPR_HIHHLIGHTS" is the frame over the
   open one (the key is spelled so in every panel file of the bar). */
KeyName:	PNL_BUILDMENU
Size:	460	58
Align:	aBottomCenter
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	460	58
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	460	0	58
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
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.69	0.47	0.25
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.86	0.59	0.31
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.48	0.33	0.17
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
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.38	0.43	0.67
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.47	0.54	0.84
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.27	0.3	0.47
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
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.47	0.63	0.24
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.59	0.79	0.3
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.33	0.44	0.17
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
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.59	0.38	0.19
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.74	0.47	0.24
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.41	0.27	0.13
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
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.27	0.59	0.43
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.34	0.74	0.54
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.19	0.41	0.3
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
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.55	0.51	0.47
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.69	0.64	0.59
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.39	0.36	0.33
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
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.67	0.24	0.2
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.84	0.3	0.25
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.47	0.17	0.14
	}
}
