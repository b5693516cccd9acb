/* Panel 24: the resident window of the selected villager: name, gender and age, class,
   profession, happiness with the sentiment grid, and the resource carried. The code places
   the lower lines for a child or an adult and sizes the window. */
KeyName:	PNL_RESIDENT
Position:	60	120
Size:	378	379
Sprite3x3Holder:	{
	KeyName:	SP3_BACKGROUND
	Position:	6	6
	Size:	366	341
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
	Size:	350	337
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	10	350	0	337
		Scale:	1	1
		Color:	0.14	0.11	0.08
	}
}
Label:	{
	KeyName:	LAB_TITLE
	Position:	20	18
	Size:	300	24
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
Button:	{
	KeyName:	BTN_CLOSE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	336	14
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
	KeyName:	LAB_RESIDENT
	Position:	33	53
	Size:	300	24
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	1	1	0.84	1
	}
}
Label:	{
	KeyName:	LAB_AGE_GENDER
	Position:	33	80
	Size:	300	24
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	1	1	0.84	1
	}
}
Label:	{
	KeyName:	LAB_CLASS
	Position:	33	107
	Size:	300	24
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	1	1	0.84	1
	}
}
Label:	{
	KeyName:	LAB_PROFESSION
	Position:	33	134
	Size:	300	24
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	1	1	0.84	1
	}
}
Label:	{
	KeyName:	LAB_INCOME
	Position:	33	134
	Size:	300	24
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	1	1	0.84	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_BACK
	Position:	21	167
	Size:	336	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	336	0	30
		Scale:	1	1
		Color:	0.25	0.19	0.12
	}
}
Label:	{
	KeyName:	LAB_CAP_SENTIMENT
	Position:	33	169
	Size:	300	24
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_BCKG_0
	Position:	36	153
	Size:	58	24
	HintSort:	6
	HintVal:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	58	0	24
		Scale:	1	1
		Color:	0.2	0.16	0.11
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_0
	Position:	38	155
	Size:	20	20
	HintSort:	6
	HintVal:	0
	Sprite:	{
		Texture:	Data\Textures\GUI\IssueIcons.dds
		SourceRect:	2	22	2	22
		Scale:	1	1
		Color:	0.55	0.75	0.45
	}
}
Label:	{
	KeyName:	LAB_SENTIMENT_0
	Position:	61	152
	Size:	32	24
	HintSort:	6
	HintVal:	0
	Text:	{
		Text:	-
		Width:	32
		Font:	0
		Color:	1	1	0.84	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_BCKG_1
	Position:	36	153
	Size:	58	24
	HintSort:	6
	HintVal:	1
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	58	0	24
		Scale:	1	1
		Color:	0.2	0.16	0.11
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_1
	Position:	38	155
	Size:	20	20
	HintSort:	6
	HintVal:	1
	Sprite:	{
		Texture:	Data\Textures\GUI\IssueIcons.dds
		SourceRect:	26	46	2	22
		Scale:	1	1
		Color:	0.45	0.55	0.8
	}
}
Label:	{
	KeyName:	LAB_SENTIMENT_1
	Position:	61	152
	Size:	32	24
	HintSort:	6
	HintVal:	1
	Text:	{
		Text:	-
		Width:	32
		Font:	0
		Color:	1	1	0.84	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_BCKG_2
	Position:	36	153
	Size:	58	24
	HintSort:	6
	HintVal:	2
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	58	0	24
		Scale:	1	1
		Color:	0.2	0.16	0.11
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_2
	Position:	38	155
	Size:	20	20
	HintSort:	6
	HintVal:	2
	Sprite:	{
		Texture:	Data\Textures\GUI\IssueIcons.dds
		SourceRect:	50	70	2	22
		Scale:	1	1
		Color:	0.8	0.7	0.4
	}
}
Label:	{
	KeyName:	LAB_SENTIMENT_2
	Position:	61	152
	Size:	32	24
	HintSort:	6
	HintVal:	2
	Text:	{
		Text:	-
		Width:	32
		Font:	0
		Color:	1	1	0.84	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_BCKG_3
	Position:	36	153
	Size:	58	24
	HintSort:	6
	HintVal:	3
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	58	0	24
		Scale:	1	1
		Color:	0.2	0.16	0.11
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_3
	Position:	38	155
	Size:	20	20
	HintSort:	6
	HintVal:	3
	Sprite:	{
		Texture:	Data\Textures\GUI\IssueIcons.dds
		SourceRect:	74	94	2	22
		Scale:	1	1
		Color:	0.7	0.45	0.45
	}
}
Label:	{
	KeyName:	LAB_SENTIMENT_3
	Position:	61	152
	Size:	32	24
	HintSort:	6
	HintVal:	3
	Text:	{
		Text:	-
		Width:	32
		Font:	0
		Color:	1	1	0.84	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_BCKG_4
	Position:	36	153
	Size:	58	24
	HintSort:	6
	HintVal:	4
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	58	0	24
		Scale:	1	1
		Color:	0.2	0.16	0.11
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_4
	Position:	38	155
	Size:	20	20
	HintSort:	6
	HintVal:	4
	Sprite:	{
		Texture:	Data\Textures\GUI\IssueIcons.dds
		SourceRect:	98	118	2	22
		Scale:	1	1
		Color:	0.6	0.5	0.75
	}
}
Label:	{
	KeyName:	LAB_SENTIMENT_4
	Position:	61	152
	Size:	32	24
	HintSort:	6
	HintVal:	4
	Text:	{
		Text:	-
		Width:	32
		Font:	0
		Color:	1	1	0.84	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_BCKG_5
	Position:	36	153
	Size:	58	24
	HintSort:	6
	HintVal:	5
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	58	0	24
		Scale:	1	1
		Color:	0.2	0.16	0.11
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_5
	Position:	38	155
	Size:	20	20
	HintSort:	6
	HintVal:	5
	Sprite:	{
		Texture:	Data\Textures\GUI\IssueIcons.dds
		SourceRect:	122	142	2	22
		Scale:	1	1
		Color:	0.45	0.7	0.7
	}
}
Label:	{
	KeyName:	LAB_SENTIMENT_5
	Position:	61	152
	Size:	32	24
	HintSort:	6
	HintVal:	5
	Text:	{
		Text:	-
		Width:	32
		Font:	0
		Color:	1	1	0.84	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_BCKG_6
	Position:	36	153
	Size:	58	24
	HintSort:	6
	HintVal:	6
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	58	0	24
		Scale:	1	1
		Color:	0.2	0.16	0.11
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_6
	Position:	38	155
	Size:	20	20
	HintSort:	6
	HintVal:	6
	Sprite:	{
		Texture:	Data\Textures\GUI\IssueIcons.dds
		SourceRect:	146	166	2	22
		Scale:	1	1
		Color:	0.75	0.6	0.35
	}
}
Label:	{
	KeyName:	LAB_SENTIMENT_6
	Position:	61	152
	Size:	32	24
	HintSort:	6
	HintVal:	6
	Text:	{
		Text:	-
		Width:	32
		Font:	0
		Color:	1	1	0.84	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_BCKG_7
	Position:	36	153
	Size:	58	24
	HintSort:	6
	HintVal:	7
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	58	0	24
		Scale:	1	1
		Color:	0.2	0.16	0.11
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_7
	Position:	38	155
	Size:	20	20
	HintSort:	6
	HintVal:	7
	Sprite:	{
		Texture:	Data\Textures\GUI\IssueIcons.dds
		SourceRect:	170	190	2	22
		Scale:	1	1
		Color:	0.65	0.65	0.65
	}
}
Label:	{
	KeyName:	LAB_SENTIMENT_7
	Position:	61	152
	Size:	32	24
	HintSort:	6
	HintVal:	7
	Text:	{
		Text:	-
		Width:	32
		Font:	0
		Color:	1	1	0.84	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_BCKG_8
	Position:	36	153
	Size:	58	24
	HintSort:	6
	HintVal:	8
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	58	0	24
		Scale:	1	1
		Color:	0.2	0.16	0.11
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_8
	Position:	38	155
	Size:	20	20
	HintSort:	6
	HintVal:	8
	Sprite:	{
		Texture:	Data\Textures\GUI\IssueIcons.dds
		SourceRect:	194	214	2	22
		Scale:	1	1
		Color:	0.8	0.5	0.6
	}
}
Label:	{
	KeyName:	LAB_SENTIMENT_8
	Position:	61	152
	Size:	32	24
	HintSort:	6
	HintVal:	8
	Text:	{
		Text:	-
		Width:	32
		Font:	0
		Color:	1	1	0.84	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_BCKG_9
	Position:	36	153
	Size:	58	24
	HintSort:	6
	HintVal:	9
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	58	0	24
		Scale:	1	1
		Color:	0.2	0.16	0.11
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_9
	Position:	38	155
	Size:	20	20
	HintSort:	6
	HintVal:	9
	Sprite:	{
		Texture:	Data\Textures\GUI\IssueIcons.dds
		SourceRect:	218	238	2	22
		Scale:	1	1
		Color:	0.6	0.45	0.3
	}
}
Label:	{
	KeyName:	LAB_SENTIMENT_9
	Position:	61	152
	Size:	32	24
	HintSort:	6
	HintVal:	9
	Text:	{
		Text:	-
		Width:	32
		Font:	0
		Color:	1	1	0.84	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_INVENTORY_BACK
	Position:	21	287
	Size:	336	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	336	0	30
		Scale:	1	1
		Color:	0.25	0.19	0.12
	}
}
SpriteHolder:	{
	KeyName:	SPR_INVENTORY_ICON
	Position:	32	281
	Size:	40	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	40	0	40
		Scale:	1	1
		Color:	0.35	0.45	0.55
	}
}
Label:	{
	KeyName:	LAB_INVENTORY
	Position:	80	289
	Size:	250	24
	Text:	{
		Text:	-
		Width:	250
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_RESOURCE_0
	Position:	42	332
	Size:	24	24
	HintSort:	33
	Sprite:	{
		Texture:	Data\Textures\GUI\ResourceIcons.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
	}
}
Label:	{
	KeyName:	LAB_RESOURCE_0
	Position:	74	331
	Size:	60	24
	HintSort:	33
	Text:	{
		Text:	-
		Width:	60
		Font:	0
		Color:	1	1	0.84	1
	}
}
Label:	{
	KeyName:	LAB_EMPTY_INVENTORY
	Position:	32	331
	Size:	300	24
	Text:	{
		TextKN:	CAP_CarriesNothing
		Width:	300
		Font:	0
		Color:	0.8	0.78	0.7	1
	}
}
