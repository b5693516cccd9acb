/* Panel 49: the game mode of a new game. Three large choices, one group; the panel
   lays out the choices, the background and the two buttons itself when it opens. */
KeyName:	PNL_GAMEMODE
Size:	508	895
Align:	aCenter
SpriteHolder:	{
	KeyName:	SPR_MENU_BACKGROUND
	Position:	15	20
	Size:	478	845
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	478	0	845
		Scale:	1	1
		Color:	0.09	0.07	0.05
		Transparent:	0.92
	}
}
SpriteHolder:	{
	KeyName:	SPR_MENU_DOWN
	Position:	0	883
	Size:	508	12
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	508	0	12
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
}
SpriteHolder:	{
	KeyName:	SPR_TITLE_LINE
	Position:	40	82
	Size:	428	2
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	428	0	2
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
}
Label:	{
	KeyName:	LAB_TITLE
	Position:	30	44
	Size:	448	30
	Text:	{
		TextKN:	CAP_NEWGAME_MODE
		Width:	448
		Align:	taCenter
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
RadioButton:	{
	KeyName:	RBT_MODE_CAMPAIGN
	Type:	1
	GroopIndex:	1
	Position:	78	127
	Size:	352	205
	Button:	{
		Position:	0	0
		Size:	352	205
		Sound:	{
			Rollover:	main_menu_rollover
			Click:	main_menu_click
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	352	0	205
		Scale:	1	1
		Color:	0.20	0.15	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	352	0	205
		Scale:	1	1
		Color:	0.55	0.38	0.16
	}
	Text:	{
		TextKN:	CAP_MODE_CAMPAIGN
		Trans:	0	14
		Width:	352
		Align:	taCenter
		Color:	0.95	0.82	0.55	1
	}
}
Label:	{
	KeyName:	LAB_MODE_CAMPAIGN_TEXT
	Position:	88	171
	Size:	332	160
	Text:	{
		TextKN:	BTN_NEWGAMESORT_DESC_B
		Width:	332
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
RadioButton:	{
	KeyName:	RBT_MODE_SANDBOX
	Type:	1
	GroopIndex:	1
	Position:	78	372
	Size:	352	205
	Button:	{
		Position:	0	0
		Size:	352	205
		Sound:	{
			Rollover:	main_menu_rollover
			Click:	main_menu_click
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	352	0	205
		Scale:	1	1
		Color:	0.20	0.15	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	352	0	205
		Scale:	1	1
		Color:	0.55	0.38	0.16
	}
	Text:	{
		TextKN:	CAP_MODE_SANDBOX
		Trans:	0	14
		Width:	352
		Align:	taCenter
		Color:	0.95	0.82	0.55	1
	}
}
Label:	{
	KeyName:	LAB_MODE_SANDBOX_TEXT
	Position:	88	416
	Size:	332	160
	Text:	{
		TextKN:	BTN_NEWGAMESORT_DESC_A
		Width:	332
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
RadioButton:	{
	KeyName:	RBT_MODE_CREATIVE
	Type:	1
	GroopIndex:	1
	Position:	78	617
	Size:	352	205
	Button:	{
		Position:	0	0
		Size:	352	205
		Sound:	{
			Rollover:	main_menu_rollover
			Click:	main_menu_click
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	352	0	205
		Scale:	1	1
		Color:	0.20	0.15	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	352	0	205
		Scale:	1	1
		Color:	0.55	0.38	0.16
	}
	Text:	{
		TextKN:	CAP_MODE_CREATIVE
		Trans:	0	14
		Width:	352
		Align:	taCenter
		Color:	0.95	0.82	0.55	1
	}
}
Label:	{
	KeyName:	LAB_MODE_CREATIVE_TEXT
	Position:	88	661
	Size:	332	160
	Text:	{
		TextKN:	BTN_NEWGAMESORT_DESC_C
		Width:	332
		Font:	0
		Color:	0.92	0.88	0.80	1
	}
}
Button:	{
	KeyName:	BTN_BACK
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	31	831
	Size:	215	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	215	0	44
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	215	0	44
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	215	0	44
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		TextKN:	CAP_NEWGAME_BACK
		Trans:	0	12
		Width:	215
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CONTINUE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	262	831
	Size:	215	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	215	0	44
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	215	0	44
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	215	0	44
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		TextKN:	CAP_NEWGAME_CONTINUE
		Trans:	0	12
		Width:	215
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
