/* Panel 8: the window buttons, top right: the status (top bar), the job board, research, the
   town overview and the windows bar's three kinds. The code places the buttons and writes
   the hints of the first four with their keys. */
KeyName:	PNL_WINDOWBUTTONS
Size:	430	60
Align:	aTopRight
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	430	60
	MouseOpaque:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	430	0	60
		Scale:	1	1
		Color:	0.16	0.12	0.08
		Transparent:	0.85
	}
}
Button:	{
	KeyName:	BTN_WINDOWS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	48	5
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
	KeyName:	BTN_JOB_BOARD
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	102	5
	Size:	50	50
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	504	560	0	57
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	504	560	57	114
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	504	560	114	171
		Scale:	0.8929	0.8772
	}
}
Button:	{
	KeyName:	BTN_RESEARCH
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	156	5
	Size:	50	50
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	560	616	0	57
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	560	616	57	114
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	560	616	114	171
		Scale:	0.8929	0.8772
	}
}
Button:	{
	KeyName:	BTN_TOWN_HALL
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	210	5
	Size:	50	50
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	616	672	0	57
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	616	672	57	114
		Scale:	0.8929	0.8772
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\HudButtons.dds
		SourceRect:	616	672	114	171
		Scale:	0.8929	0.8772
	}
}
Button:	{
	KeyName:	BTN_OPTIONS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	264	5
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
	KeyName:	BTN_VIEW
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	318	5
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
	KeyName:	BTN_EXIT
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	372	5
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
