/* Panel 18: the production building window. The code lays the lines out top-down for the
   selected building and sizes the background and frame to them: the worker and profession
   lines, the upkeep, output and stock headings with their first rows (the code clones rows
   1 to 5), the lines of the building's kind, the four action rows and the drop-down list
   of production lines, which opens over the output rows. */
KeyName:	PNL_PRODUCTIONBUILDING
Position:	60	120
Size:	378	400
Sprite3x3Holder:	{
	KeyName:	SP3_BACKGROUND
	Position:	6	6
	Size:	366	400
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
	Size:	350	392
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	10	350	0	392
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
Button:	{
	KeyName:	BTN_HELP
	Type:	1
	HintSort:	38
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	306	14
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
		Text:	?
		Trans:	0	6
		Width:	26
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_WORKER
	Position:	21	54
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	1	1
		Color:	0.55	0.45	0.3
	}
}
Label:	{
	KeyName:	LAB_WORKER_AMOUNT
	Position:	60	62
	Size:	90	24
	Text:	{
		Text:	-
		Width:	90
		Font:	0
		Color:	1	1	0.84	1
	}
}
Button:	{
	KeyName:	BTN_WORKER_MINUS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	150	58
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
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_WORKER_PLUS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	178	58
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
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_LIMIT
	Position:	21	92
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	1	1
		Color:	0.45	0.4	0.3
	}
}
Label:	{
	KeyName:	LAB_LIMIT_AMOUNT
	Position:	60	100
	Size:	90	24
	Text:	{
		Text:	-
		Width:	90
		Font:	0
		Color:	1	1	0.84	1
	}
}
Button:	{
	KeyName:	BTN_LIMIT_MINUS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	150	96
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
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_LIMIT_PLUS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	178	96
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
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	5
		Width:	24
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_ACTION
	Position:	292	60
	Size:	50	50
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	50
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
}
SpriteHolder:	{
	KeyName:	SPR_PAUSE
	Position:	296	64
	Size:	41	41
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	178	219	74	115
		Scale:	1	1
		Color:	0.95	0.85	0.6
	}
}
SpriteHolder:	{
	KeyName:	SPR_INPUT_BACK
	Position:	21	146
	Size:	336	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	336	0	30
		Scale:	1	1
		Color:	0.25	0.19	0.12
	}
}
SpriteHolder:	{
	KeyName:	SPR_INPUT_ICON
	Position:	32	140
	Size:	40	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	40	0	40
		Scale:	1	1
		Color:	0.55	0.4	0.22
	}
}
Label:	{
	KeyName:	LAB_INPUT
	Position:	80	148
	Size:	250	24
	Text:	{
		Text:	-
		Width:	250
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_IN_RESOURCE_0
	Position:	42	191
	Size:	24	24
	Sprite:	{
		Texture:	Data\Textures\GUI\ResourceIcons.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
	}
}
Label:	{
	KeyName:	LAB_IN_RESOURCE_0
	Position:	74	190
	Size:	60	24
	Text:	{
		Text:	-
		Width:	60
		Font:	0
		Color:	1	1	0.84	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_OUTPUT_BACK
	Position:	21	146
	Size:	336	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	336	0	30
		Scale:	1	1
		Color:	0.25	0.19	0.12
	}
}
SpriteHolder:	{
	KeyName:	SPR_OUTPUT_ICON
	Position:	32	140
	Size:	40	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	40	0	40
		Scale:	1	1
		Color:	0.45	0.55	0.25
	}
}
Label:	{
	KeyName:	LAB_OUTPUT
	Position:	80	148
	Size:	220	24
	Text:	{
		Text:	-
		Width:	220
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_OUT_RESOURCE_0
	Position:	42	191
	Size:	24	24
	Sprite:	{
		Texture:	Data\Textures\GUI\ResourceIcons.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
	}
}
Label:	{
	KeyName:	LAB_OUT_RESOURCE_0
	Position:	74	190
	Size:	290	24
	Text:	{
		Text:	-
		Width:	290
		Font:	0
		Color:	1	1	0.84	1
	}
}
Label:	{
	KeyName:	LAB_BUILDING_PARAM_0
	Position:	42	230
	Size:	300	24
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	1	1	0.84	1
	}
}
Label:	{
	KeyName:	LAB_BUILDING_PARAM_1
	Position:	42	260
	Size:	300	24
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	1	1	0.84	1
	}
}
Label:	{
	KeyName:	LAB_QUANTITY
	Position:	42	290
	Size:	300	24
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	1	1	0.84	1
	}
}
Label:	{
	KeyName:	LAB_EFFICIENCY
	Position:	42	320
	Size:	300	24
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	1	1	0.84	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_INVENTORY_BACK
	Position:	21	340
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
	Position:	32	334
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
	Position:	81	342
	Size:	250	24
	Text:	{
		Text:	-
		Width:	250
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
Label:	{
	KeyName:	LAB_INVENTORY_EMPTY
	Position:	81	380
	Size:	250	24
	Text:	{
		Text:	-
		Width:	250
		Font:	0
		Color:	0.8	0.78	0.7	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_INVENTORY_0
	Position:	42	394
	Size:	24	24
	Sprite:	{
		Texture:	Data\Textures\GUI\ResourceIcons.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
	}
}
Label:	{
	KeyName:	LAB_INVENTORY_0
	Position:	74	393
	Size:	60	24
	Text:	{
		Text:	-
		Width:	60
		Font:	0
		Color:	1	1	0.84	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_UPGRADES_BACK
	Position:	21	420
	Size:	336	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	336	0	30
		Scale:	1	1
		Color:	0.25	0.19	0.12
	}
}
Label:	{
	KeyName:	LAB_CAP_UPGRADES
	Position:	21	422
	Size:	336	24
	Text:	{
		Text:	-
		Width:	336
		Align:	taCenter
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
Button:	{
	KeyName:	BTN_UPGRADE_0
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	21	460
	Size:	336	34
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	336	0	34
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	336	0	34
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	336	0	34
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	10
		Width:	336
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_UPGRADE_0
	Position:	21	490
	Size:	248	4
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	248	0	4
		Scale:	1	1
		Color:	1	0.85	0.4
	}
}
Button:	{
	KeyName:	BTN_UPGRADE_1
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	21	500
	Size:	336	34
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	336	0	34
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	336	0	34
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	336	0	34
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	10
		Width:	336
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_UPGRADE_1
	Position:	21	530
	Size:	248	4
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	248	0	4
		Scale:	1	1
		Color:	1	0.85	0.4
	}
}
Button:	{
	KeyName:	BTN_UPGRADE_2
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	21	540
	Size:	336	34
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	336	0	34
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	336	0	34
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	336	0	34
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	10
		Width:	336
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_UPGRADE_2
	Position:	21	570
	Size:	248	4
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	248	0	4
		Scale:	1	1
		Color:	1	0.85	0.4
	}
}
Button:	{
	KeyName:	BTN_UPGRADE_3
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	21	580
	Size:	336	34
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	336	0	34
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	336	0	34
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	336	0	34
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	10
		Width:	336
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_UPGRADE_3
	Position:	21	610
	Size:	248	4
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	248	0	4
		Scale:	1	1
		Color:	1	0.85	0.4
	}
}
Label:	{
	KeyName:	LAB_BUILD_RESOURCES
	Position:	42	460
	Size:	300	24
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	1	1	0.84	1
	}
}
Label:	{
	KeyName:	LAB_BUILD_WORKERS
	Position:	42	490
	Size:	300	24
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	1	1	0.84	1
	}
}
Button:	{
	KeyName:	BTN_DROPDOWN
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	311	155
	Size:	28	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	28
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	28
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	28
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	v
		Trans:	0	7
		Width:	28
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_DROPDOWN_BACKGROUND
	Position:	43	174
	Size:	292	128
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	292	0	128
		Scale:	1	1
		Color:	0.1	0.08	0.06
	}
}
Sprite3x3Holder:	{
	KeyName:	SP3_DROPDOWN_FRAME
	Position:	42	173
	Size:	294	130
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
ListBox:	{
	KeyName:	LSB_DROPDOWN_LIST
	Position:	46	173
	Size:	268	128
	ListCellNo:	4
	ListCellOffset:	32
	ScrollBarShowOnlyIfNeeded:	1
	ScrollBar:	{
		Position:	270	0
		Size:	16	128
		SliderWidth:	16
		Button:	{
			Size:	16	16
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	16
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
		Button:	{
			Size:	16	16
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	16
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
		Button:	{
			Size:	16	12
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	12
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
	}
	ListCell:	{
		Size:	268	30
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	268	0	30
			Scale:	1	1
			Color:	0.18	0.14	0.1
		}
		Sprite:	{
			Texture:	Data\Textures\GUI\ResourceIcons.dds
			SourceRect:	0	24	0	24
			Trans:	4	3
			Scale:	1	1
		}
		Text:	{
			Text:	-
			Trans:	36	8
			Width:	220
		}
		Text:	{
			Text:	-
			Trans:	258	8
			Width:	8
		}
		Sort:	ROLLOVER
		Size:	268	30
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	268	0	30
			Scale:	1	1
			Color:	0.3	0.22	0.12
		}
		Sprite:	{
			Texture:	Data\Textures\GUI\ResourceIcons.dds
			SourceRect:	0	24	0	24
			Trans:	4	3
			Scale:	1	1
		}
		Text:	{
			Text:	-
			Trans:	36	8
			Width:	220
		}
		Text:	{
			Text:	-
			Trans:	258	8
			Width:	8
		}
		Sort:	SELECT
		Size:	268	30
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	268	0	30
			Scale:	1	1
			Color:	0.55	0.4	0.18
		}
		Sprite:	{
			Texture:	Data\Textures\GUI\ResourceIcons.dds
			SourceRect:	0	24	0	24
			Trans:	4	3
			Scale:	1	1
		}
		Text:	{
			Text:	-
			Trans:	36	8
			Width:	220
		}
		Text:	{
			Text:	-
			Trans:	258	8
			Width:	8
		}
	}
}
