/* Panel 7: the windows bar, opened under the window buttons in one of three kinds (the city
   lists, the view options, the game menu). The code shows a kind's buttons at their places
   and writes the hints; "BTN_GRID" takes the column of the grid mode (x 672 to 896 of its
   texture) at each step. "BTN_HELP" is never shown. */
KeyName:	PNL_WINDOWSBAR
Size:	216	60
AlignOffset:	0	62
Align:	aTopRight
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	216	60
	MouseOpaque:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	216	0	60
		Scale:	1	1
		Color:	0.16	0.12	0.08
		Transparent:	0.85
	}
}
Button:	{
	KeyName:	BTN_ANNUAL
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	0	5
	Size:	50	50
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	0	56	0	57
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	0	56	57	114
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	0	56	114	171
		Scale:	0.8929	0.8772
	}
}
Button:	{
	KeyName:	BTN_JOB_STOCK
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	54	5
	Size:	50	50
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	56	112	0	57
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	56	112	57	114
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	56	112	114	171
		Scale:	0.8929	0.8772
	}
}
Button:	{
	KeyName:	BTN_RESIDENTS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	108	5
	Size:	50	50
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	112	168	0	57
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	112	168	57	114
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	112	168	114	171
		Scale:	0.8929	0.8772
	}
}
Button:	{
	KeyName:	BTN_BUILDINGS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	162	5
	Size:	50	50
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	168	224	0	57
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	168	224	57	114
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	168	224	114	171
		Scale:	0.8929	0.8772
	}
}
Button:	{
	KeyName:	BTN_MINIMAP
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	54	5
	Size:	50	50
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	224	280	0	57
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	224	280	57	114
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	224	280	114	171
		Scale:	0.8929	0.8772
	}
}
Button:	{
	KeyName:	BTN_GRID
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	108	5
	Size:	50	50
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	672	728	0	57
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	672	728	57	114
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	672	728	114	171
		Scale:	0.8929	0.8772
	}
}
Button:	{
	KeyName:	BTN_SHOWHIDE_TREE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	162	5
	Size:	50	50
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	280	336	0	57
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	280	336	57	114
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	280	336	114	171
		Scale:	0.8929	0.8772
	}
}
Button:	{
	KeyName:	BTN_HELP
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	0	5
	Size:	50	50
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	448	504	0	57
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	448	504	57	114
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	448	504	114	171
		Scale:	0.8929	0.8772
	}
}
Button:	{
	KeyName:	BTN_QUICKSAVE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	108	5
	Size:	50	50
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	336	392	0	57
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	336	392	57	114
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	336	392	114	171
		Scale:	0.8929	0.8772
	}
}
Button:	{
	KeyName:	BTN_EXIT_TO_MENU
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	162	5
	Size:	50	50
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	392	448	0	57
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	392	448	57	114
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	392	448	114	171
		Scale:	0.8929	0.8772
	}
}
