/* Panel 14: the job board, written by tools/make-hud-panels.pl. The code clones the row of
   profession 0 for every profession of the professions table into two columns and sizes the
   background and frame to them; row 0 (the adults without a profession) shows its count only. */
KeyName:	PNL_JOBBOARD
Position:	620	120
Size:	681	400
Sprite3x3Holder:	{
	KeyName:	SP3_BACKGROUND
	Position:	6	6
	Size:	670	362
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	0	16	0	16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	16	32	0	16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	32	48	0	16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	0	16	16	32
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	16	32	16	32
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	32	48	16	32
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	0	16	32	48
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	16	32	32	48
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	32	48	32	48
	}
}
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	14	14
	Size:	644	358
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	10	654	0	358
		Scale:	1	1
		Color:	0.14	0.11	0.08
	}
}
Label:	{
	KeyName:	LAB_TITLE
	Position:	24	16
	Size:	400	24
	Text:	{
		TextKN:	CAP_JOB_BOARD
		Width:	400
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CLOSE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	640	14
	Size:	26	26
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	26	0	26
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	26	0	26
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	26	0	26
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	x
		Trans:	0	6
		Width:	26
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_AUTO
	Position:	24	44
	Size:	24	24
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	24	24
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
	/* the check mark, shown while the box is checked */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Trans:	4	4
		Scale:	1	1
		Color:	1	0.95	0.85
	}
}
Label:	{
	KeyName:	LAB_AUTO
	Position:	54	46
	Size:	300	27
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_PROFESSION_WORKER_L
	Position:	207	46
	Size:	32	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	24
		Scale:	1	1
		Color:	0.55	0.45	0.3
	}
}
SpriteHolder:	{
	KeyName:	SPR_PROFESSION_WORKER_R
	Position:	300	46
	Size:	32	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	24
		Scale:	1	1
		Color:	0.55	0.45	0.3
	}
}
/* The row of profession 0, the prototype of every row */
Label:	{
	KeyName:	LAB_PROFESSION_0
	Position:	39	75
	Size:	140	24
	Text:	{
		Text:	-
		Width:	140
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_PROFESSION_0
	Position:	214	76
	Size:	70	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	70	0	24
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
}
Label:	{
	KeyName:	LAB_PROFESSION_NO_0
	Position:	214	77
	Size:	70	24
	Text:	{
		Text:	0
		Width:	70
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_WORKER_NEEDED_0
	Position:	258	76
	Size:	30	24
	Text:	{
		Text:	0
		Width:	30
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_WORKER_QUANT_0
	Type:	1
	Position:	214	77
	Size:	36	24
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	24
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	34	0	24
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	24
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
	Text:	{
		Trans:	4	2
		Width:	32
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	18
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
}
Button:	{
	KeyName:	BTN_PROFESSION_DEC_0
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	187	76
	Size:	22	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	4
		Width:	22
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_PROFESSION_INC_0
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	299	76
	Size:	22	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	4
		Width:	22
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
