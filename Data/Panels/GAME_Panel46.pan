/* Panel 46: the achievements. One row per achievement: its icon, its lock state (bright when
   unlocked, dimmed when locked), name, description and progress. The icon and lock pictures
   are cut from the list's sheet by each row's cells. */
KeyName:	PNL_ACHIEVEMENTS
Position:	410	140
Size:	1100	800
SpriteHolder:	{
	KeyName:	SPR_ACH_PLATE
	Position:	0	0
	Size:	1100	800
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1100	0	800
		Scale:	1	1
		Color:	0.07	0.06	0.05
		Transparent:	0.9
	}
}
Label:	{
	KeyName:	LAB_TITLE
	Position:	0	24
	Size:	1100	40
	Text:	{
		TextKN:	CAP_MAINMENU_ACHIEVEMENTS
		Width:	1100
		Align:	taCenter
		Color:	0.95	0.82	0.55	1
	}
}
SmoothScrollListBox:	{
	KeyName:	LSB_LEVELSELECT
	Position:	30	90
	Size:	1040	600
	ListCellOffset:	72
	ListCell:	{
		Size:	1020	70
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	64	0	64
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	64	0	64
			Trans:	72	0
			Scale:	0.5	0.5
			Color:	0.95	0.82	0.55
		}
		Text:	{
			Text:	-
			Trans:	150	6
		}
		Text:	{
			Text:	-
			Trans:	150	36
		}
		Text:	{
			Text:	-
			Trans:	900	20
		}
	}
}
Button:	{
	KeyName:	BTN_SORTSORT
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	30	720
	Size:	220	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	44
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	44
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	44
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		TextKN:	BTN_SORTSORT_DATE
		Trans:	0	12
		Width:	220
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_BACK
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_click
	}
	Position:	850	720
	Size:	220	44
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	44
		Scale:	1	1
		Color:	0.42	0.30	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	44
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	44
		Scale:	1	1
		Color:	0.22	0.20	0.18
	}
	Text:	{
		TextKN:	BTN_CANCEL
		Trans:	0	12
		Width:	220
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
