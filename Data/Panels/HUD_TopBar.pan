/* Panel 3: the top bar, written by tools/make-hud-panels.pl. The code clones the slot of
   category 0 (icon and amount) into sixteen slots of four rows and scales the month bar,
   a single texel, to the days run in the month. */
KeyName:	PNL_TOPBAR
Position:	716	0
Size:	488	247
Sprite3x3Holder:	{
	KeyName:	SP3_BACKGROUND
	Position:	0	0
	Size:	488	247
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
	Position:	8	8
	Size:	472	231
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	472	0	231
		Scale:	1	1
		Color:	0.14	0.11	0.08
	}
}
Label:	{
	KeyName:	LAB_TITLE
	Position:	41	10
	Size:	300	32
	Text:	{
		Text:	-
		Width:	300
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
	Position:	452	10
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
Label:	{
	KeyName:	LAB_DATE
	Position:	41	38
	Size:	400	24
	Text:	{
		Text:	-
		Width:	400
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_DAY_PROGRESS_BACK
	Position:	41	62
	Size:	406	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	406	0	20
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_DAY_PROGRESS
	Position:	41	62
	Size:	406	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	1
		Scale:	0	20
		Color:	0.86	0.7	0.32
	}
}
SpriteHolder:	{
	KeyName:	SPR_RESOURCE_0
	Position:	43	90
	Size:	24	24
	Sprite:	{
		Texture:	Data\Textures\GUI\CategoryIcons.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
	}
}
Label:	{
	KeyName:	LAB_RESOURCE_0
	Position:	69	88
	Size:	70	24
	Text:	{
		Text:	0
		Width:	70
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CITIZEN
	Position:	41	212
	Size:	150	24
	HintSort:	26
	HintVal:	0
	Text:	{
		Text:	-
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_HAPPINESS
	Position:	202	214
	Size:	20	20
	Sprite:	{
		Texture:	Data\Textures\GUI\IssueIcons.dds
		SourceRect:	242	262	2	22
		Scale:	1	1
		Color:	1	1	0.84
	}
}
Label:	{
	KeyName:	LAB_HAPPINESS
	Position:	228	212
	Size:	60	24
	Text:	{
		Text:	-
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_INFLUENCE_POINT
	Position:	300	212
	Size:	80	24
	HintSort:	46
	HintVal:	0
	Text:	{
		Text:	-
		Width:	80
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_OPENSTOCK
	Position:	420	210
	Size:	28	28
	HintSort:	50
	HintVal:	0
	Sprite:	{
		Texture:	Data\Textures\GUI\CategoryIcons.dds
		SourceRect:	27	45	28	46
		Scale:	1.5555556	1.5555556
	}
}
Label:	{
	KeyName:	LAB_WEATHER
	Position:	300	38
	Size:	140	24
	Text:	{
		Text:	-
		Width:	140
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
