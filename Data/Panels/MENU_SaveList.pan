/* Panel 42: the save-game list. The saves of the Saves folder at the left (name, date,
   time), the selected save's picture and details at the right, the buttons below. */
KeyName:	PNL_SAVELIST
Position:	460	190
Size:	1000	700
SpriteHolder:	{
	KeyName:	SPR_LIST_PLATE
	Position:	0	0
	Size:	1000	700
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1000	0	700
		Scale:	1	1
		Color:	0.07	0.06	0.05
		Transparent:	0.85
	}
}
Label:	{
	KeyName:	LAB_TITLE
	Position:	0	24
	Size:	1000	40
	Text:	{
		TextKN:	CAP_SAVEGAME_TITLE
		Width:	1000
		Align:	taCenter
		Color:	0.95	0.82	0.55	1
	}
}
SmoothScrollListBox:	{
	KeyName:	LSB_LEVELSELECT
	Position:	30	90
	Size:	490	500
	ListCellOffset:	38
	ListCell:	{
		Size:	470	34
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	470	0	32
			Scale:	1	1
			Color:	0.18	0.14	0.10
		}
		Text:	{
			Text:	-
			Trans:	10	7
			Width:	225
		}
		Text:	{
			Text:	-
			Trans:	240	7
			Width:	140
		}
		Text:	{
			Text:	-
			Trans:	395	7
			Width:	70
		}
		Sort:	ROLLOVER
		Size:	470	34
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	470	0	32
			Scale:	1	1
			Color:	0.30	0.22	0.12
		}
		Text:	{
			Text:	-
			Trans:	10	7
			Width:	225
		}
		Text:	{
			Text:	-
			Trans:	240	7
			Width:	140
		}
		Text:	{
			Text:	-
			Trans:	395	7
			Width:	70
		}
		Sort:	SELECT
		Size:	470	34
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	470	0	32
			Scale:	1	1
			Color:	0.55	0.40	0.18
		}
		Text:	{
			Text:	-
			Trans:	10	7
			Width:	225
		}
		Text:	{
			Text:	-
			Trans:	240	7
			Width:	140
		}
		Text:	{
			Text:	-
			Trans:	395	7
			Width:	70
		}
	}
}
SpriteHolder:	{
	KeyName:	LoadGameGamePicture
	Position:	544	90
	Size:	436	246
	Sprite:	{
		Texture:	Data\Textures\GUI\MissingSave.dds
		SourceRect:	0	436	0	246
		Scale:	1	1
	}
}
Label:	{
	KeyName:	LAB_GAMESAVE_NAME
	Position:	544	356
	Size:	436	30
	Text:	{
		Text:	-
		Width:	436
		Align:	taLeft
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_GAMESAVE_DATE
	Position:	544	396
	Size:	436	30
	Text:	{
		Text:	-
		Width:	436
		Align:	taLeft
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LSB_GAME_TOWNNAME
	Position:	544	436
	Size:	436	30
	Text:	{
		Text:	-
		Width:	436
		Align:	taLeft
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LSB_GAME_INGAMETIME
	Position:	544	476
	Size:	436	30
	Text:	{
		Text:	-
		Width:	436
		Align:	taLeft
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LSB_GAME_POPULATION
	Position:	544	516
	Size:	436	30
	Text:	{
		Text:	-
		Width:	436
		Align:	taLeft
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_SORTSORT
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	30	620
	Size:	230	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	230	0	44
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	230	0	44
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	230	0	44
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		TextKN:	BTN_SORTSORT_DATE
		Trans:	0	12
		Width:	230
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_SAVEGAME
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	280	620
	Size:	230	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	230	0	44
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	230	0	44
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	230	0	44
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		TextKN:	BTN_SAVEGAME
		Trans:	0	12
		Width:	230
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_DELETESAVE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	530	620
	Size:	210	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	210	0	44
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	210	0	44
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	210	0	44
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		TextKN:	BTN_DELSAVE
		Trans:	0	12
		Width:	210
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CANCEL
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	760	620
	Size:	210	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	210	0	44
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	210	0	44
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	210	0	44
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		TextKN:	BTN_CANCEL
		Trans:	0	12
		Width:	210
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
