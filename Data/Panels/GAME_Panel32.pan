/* Panel 32: the decrees window, written by tools/make-town-panels.pl. BTN_CLOSE is the
   panel's first button and BTN_DECREE_0 its second and last: the code clones the decree
   button and its price items once per decree of the catalogue into four group columns.
   The first scissor entry clips the list area (95 to 612 below the top), the second
   gives the whole screen back after the list. */
KeyName:	PNL_GAME32
Position:	390	180
Size:	1132	708
Sprite3x3Holder:	{
	KeyName:	SP3_BACKGROUND
	Position:	0	0
	Size:	1132	708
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
	Size:	1116	692
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1116	0	692
		Scale:	1	1
		Color:	0.14	0.11	0.08
	}
}
Label:	{
	KeyName:	LAB_TITLE
	Position:	24	16
	Size:	500	28
	Text:	{
		TextKN:	CAP_DecreeCatalogue
		Width:	500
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
	Position:	1096	10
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
SpriteHolder:	{
	KeyName:	SPR_CAPTION_0
	Position:	31	56
	Size:	28	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	28
		Scale:	1	1
		Color:	0.86	0.7	0.32
	}
}
Label:	{
	KeyName:	LAB_CAPTION_0
	Position:	67	57
	Size:	200	28
	Text:	{
		TextKN:	GROUP_ECONOMY_CAP
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CAPTION_1
	Position:	295	56
	Size:	28	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	28
		Scale:	1	1
		Color:	0.86	0.7	0.32
	}
}
Label:	{
	KeyName:	LAB_CAPTION_1
	Position:	331	57
	Size:	200	28
	Text:	{
		TextKN:	GROUP_FAITH_CAP
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CAPTION_2
	Position:	559	56
	Size:	28	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	28
		Scale:	1	1
		Color:	0.86	0.7	0.32
	}
}
Label:	{
	KeyName:	LAB_CAPTION_2
	Position:	595	57
	Size:	200	28
	Text:	{
		TextKN:	GROUP_ORDER_CAP
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_CAPTION_3
	Position:	823	56
	Size:	28	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	28
		Scale:	1	1
		Color:	0.86	0.7	0.32
	}
}
Label:	{
	KeyName:	LAB_CAPTION_3
	Position:	859	57
	Size:	200	28
	Text:	{
		TextKN:	GROUP_LEARNING_CAP
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Scissor:	{
	Rect:	0	95	1132	612
}
Button:	{
	KeyName:	BTN_DECREE_0
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	31	101
	Size:	196	96
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	196	0	96
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	196	0	96
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	196	0	96
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	14
		Width:	196
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_INFLUENCE_0
	Position:	74	158
	Size:	22	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.55	0.62	0.9
	}
}
Label:	{
	KeyName:	LAB_INFLUENCE_PRICE_0
	Position:	101	162
	Size:	30	24
	Text:	{
		Text:	0
		Width:	30
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_COINS_PRICE_0
	Position:	131	162
	Size:	120	24
	Text:	{
		Text:	0
		Width:	120
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Scissor:	{
}
Slider:	{
	KeyName:	SLD_DECREE_BAR
	Horizontal:	0
	Position:	1100	95
	Size:	16	517
	SliderWidth:	16
	Button:	{
		Position:	0	0
		Size:	16	24
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	24
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
}
