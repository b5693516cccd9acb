/* Panel 11: the clear-tools menu. Five clearing tools and the button that takes clearing
   orders back, in one row of 48 x 48 buttons, and the frame over the chosen one. It stands
   on top of the build menu bar, whose 58 units it leaves free. */
KeyName:	PNL_CLEARTOOLS
Size:	374	58
AlignOffset:	0	-58
Align:	aBottomCenter
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	374	58
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	374	0	58
		Scale:	1	1
		Color:	0.16	0.12	0.08
	}
}
Button:	{
	KeyName:	BTN_CLEAR_RESOURCES
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	20	5
	Size:	48	48
	HintSort:	1
	HintValKN:	CAP_ClearResources
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	336	384	0	48
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	336	384	48	96
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	336	384	96	144
		Scale:	1	1
	}
}
Button:	{
	KeyName:	BTN_CLEAR_BUILDINGS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	76	5
	Size:	48	48
	HintSort:	1
	HintValKN:	CAP_ClearBuildings
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	384	432	0	48
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	384	432	48	96
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	384	432	96	144
		Scale:	1	1
	}
}
Button:	{
	KeyName:	BTN_CLEAR_TREES
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	132	5
	Size:	48	48
	HintSort:	1
	HintValKN:	CAP_ClearTrees
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	432	480	0	48
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	432	480	48	96
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	432	480	96	144
		Scale:	1	1
	}
}
Button:	{
	KeyName:	BTN_CLEAR_STONES
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	188	5
	Size:	48	48
	HintSort:	1
	HintValKN:	CAP_ClearStones
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	480	528	0	48
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	480	528	48	96
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	480	528	96	144
		Scale:	1	1
	}
}
Button:	{
	KeyName:	BTN_CLEAR_METAL
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	244	5
	Size:	48	48
	HintSort:	1
	HintValKN:	CAP_ClearMetal
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	528	576	0	48
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	528	576	48	96
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	528	576	96	144
		Scale:	1	1
	}
}
Button:	{
	KeyName:	BTN_CANCEL_CLEAR
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	300	5
	Size:	48	48
	HintSort:	1
	HintValKN:	CAP_CancelClear
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	576	624	0	48
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	576	624	48	96
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\BuildBarIcons.dds
		SourceRect:	576	624	96	144
		Scale:	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_HIGHLIGHTS
	Position:	16	1
	Size:	56	56
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	56
		Scale:	1	1
		Color:	1	0.85	0.4
		Transparent:	0.4
	}
}
