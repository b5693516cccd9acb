/* Panel 15: the statistics window, written by tools/make-hud-panels.pl. The code places the
   tabs, the details and the graph's controls, clones the bars and month labels from their
   "_0" prototypes and shows each tab's controls. */
KeyName:	PNL_STATISTICS
Position:	500	200
Size:	902	484
Sprite3x3Holder:	{
	KeyName:	SP3_BACKGROUND
	Position:	0	0
	Size:	902	484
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
	Size:	886	468
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	886	0	468
		Scale:	1	1
		Color:	0.14	0.11	0.08
	}
}
Button:	{
	KeyName:	BTN_CLOSE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	866	10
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
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	836	10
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
RadioButton:	{
	KeyName:	RBT_RESIDENTS
	Type:	1
	GroopIndex:	1
	Position:	23	43
	Size:	200	30
	Button:	{
		Position:	0	0
		Size:	200	30
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		TextKN:	CAP_Residents
		Trans:	0	6
		Width:	200
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_DEMOGRAPHY_GROWTH
	Type:	1
	GroopIndex:	1
	Position:	243	43
	Size:	200	30
	Button:	{
		Position:	0	0
		Size:	200	30
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		TextKN:	CAP_Growth
		Trans:	0	6
		Width:	200
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_DEMOGRAPHY_TAXES
	Type:	1
	GroopIndex:	1
	Position:	463	43
	Size:	200	30
	Button:	{
		Position:	0	0
		Size:	200	30
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		TextKN:	CAP_Taxes
		Trans:	0	6
		Width:	200
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_DEMOGRAPHY_CLASS
	Type:	1
	GroopIndex:	1
	Position:	683	43
	Size:	200	30
	Button:	{
		Position:	0	0
		Size:	200	30
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		TextKN:	CAP_Class
		Trans:	0	6
		Width:	200
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_LIST_HEADER_BACK
	Position:	23	80
	Size:	400	26
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	400	0	26
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
}
Label:	{
	KeyName:	LAB_LIST_NAME
	Position:	60	82
	Size:	200	24
	Text:	{
		TextKN:	CAP_Name
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_LIST_AGE
	Position:	330	82
	Size:	80	24
	Text:	{
		TextKN:	age
		Width:	80
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
ListBox:	{
	KeyName:	LSB_RESIDENTS
	Position:	23	110
	Size:	400	300
	ListCellNo:	10
	ListCellOffset:	30
	ListCell:	{
		Size:	400	30
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	400	0	28
			Scale:	1	1
			Color:	0.18	0.14	0.1
		}
		Sprite:	{
			Texture:	Data\Textures\GUI\ResidentIcons.dds
			SourceRect:	0	22	0	24
			Trans:	4	2
			Scale:	1	1
		}
		Text:	{
			Text:	-
			Trans:	37	6
			Width:	260
		}
		Text:	{
			Text:	-
			Trans:	307	6
			Width:	80
		}
		Sort:	ROLLOVER
		Size:	400	30
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	400	0	28
			Scale:	1	1
			Color:	0.36	0.26	0.14
		}
		Sprite:	{
			Texture:	Data\Textures\GUI\ResidentIcons.dds
			SourceRect:	0	22	0	24
			Trans:	4	2
			Scale:	1	1
		}
		Text:	{
			Text:	-
			Trans:	37	6
			Width:	260
		}
		Text:	{
			Text:	-
			Trans:	307	6
			Width:	80
		}
		Sort:	SELECT
		Size:	400	30
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	400	0	28
			Scale:	1	1
			Color:	0.5	0.36	0.16
		}
		Sprite:	{
			Texture:	Data\Textures\GUI\ResidentIcons.dds
			SourceRect:	0	22	0	24
			Trans:	4	2
			Scale:	1	1
		}
		Text:	{
			Text:	-
			Trans:	37	6
			Width:	260
		}
		Text:	{
			Text:	-
			Trans:	307	6
			Width:	80
		}
	}
}
CheckBox:	{
	KeyName:	CHB_PEOPLE_SORT_A
	Position:	23	420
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
CheckBox:	{
	KeyName:	CHB_PEOPLE_SORT_B
	Position:	123	420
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
CheckBox:	{
	KeyName:	CHB_PEOPLE_SORT_C
	Position:	223	420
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
CheckBox:	{
	KeyName:	CHB_PEOPLE_SORT_D
	Position:	323	420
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
SpriteHolder:	{
	KeyName:	SPR_DATA_BACK
	Position:	448	90
	Size:	430	300
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	430	0	300
		Scale:	1	1
		Color:	0.2	0.16	0.12
	}
}
Label:	{
	KeyName:	LAB_NAME
	Position:	458	96
	Size:	400	24
	Text:	{
		Text:	-
		Width:	400
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_AGE
	Position:	458	96
	Size:	400	24
	Text:	{
		Text:	-
		Width:	400
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_GENDER
	Position:	458	96
	Size:	400	24
	Text:	{
		Text:	-
		Width:	400
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_PROFESSION
	Position:	458	96
	Size:	400	24
	Text:	{
		Text:	-
		Width:	400
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CLASS
	Position:	458	96
	Size:	400	24
	Text:	{
		Text:	-
		Width:	400
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_HAPPINESS
	Position:	458	96
	Size:	400	24
	Text:	{
		Text:	-
		Width:	400
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_EFFICIENCY
	Position:	458	96
	Size:	400	24
	Text:	{
		Text:	-
		Width:	400
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_PREGNANT
	Position:	458	96
	Size:	400	24
	Text:	{
		Text:	-
		Width:	400
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SPOUSE
	Position:	458	96
	Size:	400	24
	Text:	{
		Text:	-
		Width:	400
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CHILDREN
	Position:	458	96
	Size:	400	24
	Text:	{
		Text:	-
		Width:	400
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_GRAPH_BACKGROUND
	Position:	327	107
	Size:	550	300
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	550	0	300
		Scale:	1	1
		Color:	0.1	0.08	0.06
	}
}
Label:	{
	KeyName:	LAB_GRAPH_YEAR
	Position:	560	440
	Size:	160	24
	Text:	{
		Text:	-
		Width:	160
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_STATS_A
	Position:	333	80
	Size:	260	24
	Text:	{
		Text:	-
		Width:	260
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_STATS_B
	Position:	600	80
	Size:	260	24
	Text:	{
		Text:	-
		Width:	260
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CLASS_CAP
	Position:	46	77
	Size:	220	24
	Text:	{
		TextKN:	class
		Width:	220
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SI_CAP
	Position:	46	275
	Size:	270	24
	Text:	{
		Text:	-
		Width:	270
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_GRAPH_YEAR_MINUS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	326	435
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
		Text:	<
		Trans:	0	4
		Width:	26
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_GRAPH_YEAR_PLUS
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	851	435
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
		Text:	>
		Trans:	0	4
		Width:	26
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_CLASS_0
	Type:	1
	GroopIndex:	2
	Position:	46	107
	Size:	220	30
	Button:	{
		Position:	0	0
		Size:	220	30
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		TextKN:	CLASS_PEASANT_PLURAL
		Trans:	0	6
		Width:	220
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_CLASS_1
	Type:	1
	GroopIndex:	2
	Position:	46	148
	Size:	220	30
	Button:	{
		Position:	0	0
		Size:	220	30
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		TextKN:	CLASS_LABORER_PLURAL
		Trans:	0	6
		Width:	220
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_CLASS_2
	Type:	1
	GroopIndex:	2
	Position:	46	189
	Size:	220	30
	Button:	{
		Position:	0	0
		Size:	220	30
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		TextKN:	CLASS_MERCHANT_PLURAL
		Trans:	0	6
		Width:	220
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_CLASS_3
	Type:	1
	GroopIndex:	2
	Position:	46	230
	Size:	220	30
	Button:	{
		Position:	0	0
		Size:	220	30
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		TextKN:	CLASS_GENTRY_PLURAL
		Trans:	0	6
		Width:	220
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_POPULATION_0
	Type:	1
	GroopIndex:	2
	Position:	46	305
	Size:	220	30
	Button:	{
		Position:	0	0
		Size:	220	30
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		TextKN:	CAP_POPULATION_0
		Trans:	0	6
		Width:	220
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_POPULATION_1
	Type:	1
	GroopIndex:	2
	Position:	46	346
	Size:	220	30
	Button:	{
		Position:	0	0
		Size:	220	30
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		TextKN:	CAP_POPULATION_1
		Trans:	0	6
		Width:	220
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_POPULATION_2
	Type:	1
	GroopIndex:	2
	Position:	46	387
	Size:	220	30
	Button:	{
		Position:	0	0
		Size:	220	30
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		TextKN:	CAP_POPULATION_2
		Trans:	0	6
		Width:	220
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_POPULATION_3
	Type:	1
	GroopIndex:	2
	Position:	46	428
	Size:	220	30
	Button:	{
		Position:	0	0
		Size:	220	30
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		TextKN:	CAP_POPULATION_3
		Trans:	0	6
		Width:	220
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_GRAPH_IN_BAR_0
	Position:	315	353
	Size:	43	50
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	1
		Scale:	43	50
		Color:	0.86	0.7	0.32
	}
}
SpriteHolder:	{
	KeyName:	SPR_GRAPH_OUT_BAR_0
	Position:	346	353
	Size:	13	50
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	1
		Scale:	13	50
		Color:	0.55	0.3	0.2
	}
}
Label:	{
	KeyName:	LAB_GRAPH_MONTH_0
	Position:	313	404
	Size:	40	20
	Text:	{
		Text:	1
		Width:	40
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_SELECT
	Position:	36	306
	Size:	66	36
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	36
		Scale:	1	1
		Color:	0.86	0.7	0.32
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_BCKG_0
	Position:	36	307
	Size:	66	34
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	34
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_0
	Position:	42	314
	Size:	20	20
	Sprite:	{
		Texture:	Data\Textures\GUI\IssueIcons.dds
		SourceRect:	2	22	2	22
		Scale:	1	1
		Color:	1	1	0.84
	}
}
Label:	{
	KeyName:	LAB_SENTIMENT_0
	Position:	63	310
	Size:	36	24
	Text:	{
		Text:	--
		Width:	36
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_BCKG_1
	Position:	36	307
	Size:	66	34
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	34
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_1
	Position:	42	314
	Size:	20	20
	Sprite:	{
		Texture:	Data\Textures\GUI\IssueIcons.dds
		SourceRect:	26	46	2	22
		Scale:	1	1
		Color:	1	1	0.84
	}
}
Label:	{
	KeyName:	LAB_SENTIMENT_1
	Position:	63	310
	Size:	36	24
	Text:	{
		Text:	--
		Width:	36
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_BCKG_2
	Position:	36	307
	Size:	66	34
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	34
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_2
	Position:	42	314
	Size:	20	20
	Sprite:	{
		Texture:	Data\Textures\GUI\IssueIcons.dds
		SourceRect:	50	70	2	22
		Scale:	1	1
		Color:	1	1	0.84
	}
}
Label:	{
	KeyName:	LAB_SENTIMENT_2
	Position:	63	310
	Size:	36	24
	Text:	{
		Text:	--
		Width:	36
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_BCKG_3
	Position:	36	307
	Size:	66	34
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	34
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_3
	Position:	42	314
	Size:	20	20
	Sprite:	{
		Texture:	Data\Textures\GUI\IssueIcons.dds
		SourceRect:	74	94	2	22
		Scale:	1	1
		Color:	1	1	0.84
	}
}
Label:	{
	KeyName:	LAB_SENTIMENT_3
	Position:	63	310
	Size:	36	24
	Text:	{
		Text:	--
		Width:	36
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_BCKG_4
	Position:	36	307
	Size:	66	34
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	34
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_4
	Position:	42	314
	Size:	20	20
	Sprite:	{
		Texture:	Data\Textures\GUI\IssueIcons.dds
		SourceRect:	98	118	2	22
		Scale:	1	1
		Color:	1	1	0.84
	}
}
Label:	{
	KeyName:	LAB_SENTIMENT_4
	Position:	63	310
	Size:	36	24
	Text:	{
		Text:	--
		Width:	36
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_BCKG_5
	Position:	36	307
	Size:	66	34
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	34
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_5
	Position:	42	314
	Size:	20	20
	Sprite:	{
		Texture:	Data\Textures\GUI\IssueIcons.dds
		SourceRect:	122	142	2	22
		Scale:	1	1
		Color:	1	1	0.84
	}
}
Label:	{
	KeyName:	LAB_SENTIMENT_5
	Position:	63	310
	Size:	36	24
	Text:	{
		Text:	--
		Width:	36
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_BCKG_6
	Position:	36	307
	Size:	66	34
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	34
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_6
	Position:	42	314
	Size:	20	20
	Sprite:	{
		Texture:	Data\Textures\GUI\IssueIcons.dds
		SourceRect:	146	166	2	22
		Scale:	1	1
		Color:	1	1	0.84
	}
}
Label:	{
	KeyName:	LAB_SENTIMENT_6
	Position:	63	310
	Size:	36	24
	Text:	{
		Text:	--
		Width:	36
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_BCKG_7
	Position:	36	307
	Size:	66	34
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	34
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_7
	Position:	42	314
	Size:	20	20
	Sprite:	{
		Texture:	Data\Textures\GUI\IssueIcons.dds
		SourceRect:	170	190	2	22
		Scale:	1	1
		Color:	1	1	0.84
	}
}
Label:	{
	KeyName:	LAB_SENTIMENT_7
	Position:	63	310
	Size:	36	24
	Text:	{
		Text:	--
		Width:	36
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_BCKG_8
	Position:	36	307
	Size:	66	34
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	34
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_8
	Position:	42	314
	Size:	20	20
	Sprite:	{
		Texture:	Data\Textures\GUI\IssueIcons.dds
		SourceRect:	194	214	2	22
		Scale:	1	1
		Color:	1	1	0.84
	}
}
Label:	{
	KeyName:	LAB_SENTIMENT_8
	Position:	63	310
	Size:	36	24
	Text:	{
		Text:	--
		Width:	36
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_BCKG_9
	Position:	36	307
	Size:	66	34
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	34
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
}
SpriteHolder:	{
	KeyName:	SPR_SENTIMENT_9
	Position:	42	314
	Size:	20	20
	Sprite:	{
		Texture:	Data\Textures\GUI\IssueIcons.dds
		SourceRect:	218	238	2	22
		Scale:	1	1
		Color:	1	1	0.84
	}
}
Label:	{
	KeyName:	LAB_SENTIMENT_9
	Position:	63	310
	Size:	36	24
	Text:	{
		Text:	--
		Width:	36
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_PEOPLE_NO_BACK
	Position:	46	300
	Size:	240	30
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	240	0	30
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
}
Label:	{
	KeyName:	LAB_PEOPLE_NO_CAP
	Position:	50	303
	Size:	160	24
	Text:	{
		Text:	-
		Width:	160
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_PEOPLE_NO
	Position:	220	303
	Size:	60	24
	Text:	{
		Text:	-
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_TAX_BACK
	Position:	46	340
	Size:	240	60
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	240	0	60
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
}
Label:	{
	KeyName:	LAB_TAX_CAP
	Position:	50	343
	Size:	230	24
	Text:	{
		Text:	-
		Width:	230
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TAX
	Position:	50	371
	Size:	230	24
	Text:	{
		Text:	-
		Width:	230
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
