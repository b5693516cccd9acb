/* Panel 29: the research window, written by tools/make-hud-panels.pl. The first scissor keeps
   the panorama, the boxes and their connectors inside the tree area; the code clones the
   "_0" prototypes for every research and the connector for a pool of 250, then raises the
   second scissor (the whole window) above the clones and keeps the panel at 1530 x 920. */
KeyName:	PNL_RESEARCH
Position:	195	80
Size:	1530	920
Sprite3x3Holder:	{
	KeyName:	SP3_BACKGROUND
	Position:	0	0
	Size:	1530	920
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
	Size:	1514	904
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1514	0	904
		Scale:	1	1
		Color:	0.14	0.11	0.08
	}
}
Label:	{
	KeyName:	LAB_TITLE
	Position:	24	12
	Size:	600	28
	Text:	{
		TextKN:	CAP_Research
		Width:	600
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
	Position:	1494	10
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
Scissor:	{
	Rect:	21	42	1489	912
}
SpriteHolder:	{
	KeyName:	SPR_PANORAM_PICTURE
	Position:	21	42
	Size:	1468	870
	Sprite:	{
		Texture:	Data\Textures\GUI\ResearchPanorama.dds
		SourceRect:	0	1468	0	870
		Scale:	1	1
		Color:	1	1	1
	}
}
/* The prototypes of research 0 */
SpriteHolder:	{
	KeyName:	SPR_RESEARCH_BOX_NOR_0
	Position:	46	45
	Size:	260	105
	Sprite:	{
		Texture:	Data\Textures\GUI\ResearchAtlas.dds
		SourceRect:	0	260	0	105
		Scale:	1	1
		Color:	1	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_RESEARCH_BOX_BAR_0
	Position:	61	82
	Size:	10	8
	Sprite:	{
		Texture:	Data\Textures\GUI\ResearchAtlas.dds
		SourceRect:	900	910	0	8
		Scale:	23	1
		Color:	1	1	1
	}
}
Label:	{
	KeyName:	LAB_RESEARCH_BOX_NAME_0
	Position:	46	53
	Size:	260	24
	Text:	{
		Text:	-
		Width:	260
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_RESEARCH_BOX_DUR_0
	Position:	46	117
	Size:	260	24
	Text:	{
		Text:	-
		Width:	260
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_RESEARCH_BOX_PRICE_A_0
	Position:	56	93
	Size:	80	24
	Text:	{
		Text:	-
		Width:	80
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_RESEARCH_BOX_PRICE_B_0
	Position:	136	93
	Size:	80	24
	Text:	{
		Text:	-
		Width:	80
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_RESEARCH_BOX_PRICE_C_0
	Position:	216	93
	Size:	80	24
	Text:	{
		Text:	-
		Width:	80
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_RESEARCH_STACK_0
	Position:	289	44
	Size:	52	52
	Sprite:	{
		Texture:	Data\Textures\GUI\ResearchAtlas.dds
		SourceRect:	0	52	782	834
		Scale:	1	1
		Color:	1	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_RESEARCH_BOX_CONNECTION_0
	Position:	304	95
	Size:	1	6
	Sprite:	{
		Texture:	Data\Textures\GUI\ResearchAtlas.dds
		SourceRect:	784	785	9	15
		Scale:	1	1
		Color:	1	1	1
	}
}
Scissor:	{
	Rect:	0	0	1530	920
}
Slider:	{
	KeyName:	SLD_RESEARCH_BAR
	Position:	21	890
	Size:	1468	20
	SliderPositionMax:	100
	SliderWidth:	120
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1468	0	20
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
	Button:	{
		Position:	0	0
		Size:	120	20
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	120	0	20
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
}
