/* Panel 11: the clear-tools menu. Five clearing tools and the button that takes clearing
   orders back, in one row of 48 x 48 buttons, and the frame over the chosen one. */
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
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.47	0.55	0.31
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.59	0.69	0.39
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.33	0.39	0.22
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
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.24	0.51	0.24
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.3	0.64	0.3
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.17	0.36	0.17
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
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.55	0.55	0.55
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.69	0.69	0.69
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.39	0.39	0.39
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
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.43	0.47	0.59
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.54	0.59	0.74
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.3	0.33	0.41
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
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.78	0.71	0.35
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.98	0.89	0.44
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	48
		Scale:	1	1
		Color:	0.55	0.5	0.24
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
