/* Panel 36: the introduction of a game that begins: the advisor's portrait in a campaign, the
   town's banner otherwise */
KeyName:	PNL_INTRO
Position:	460	190
Size:	1000	700
Sprite3x3Holder:	{
	KeyName:	SP3_BACKGROUND
	Position:	0	0
	Size:	1000	700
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
	Size:	984	684
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	984	0	684
		Scale:	1	1
		Color:	0.14	0.11	0.08
	}
}
Label:	{
	KeyName:	LAB_TITLE
	Position:	60	40
	Size:	880	24
	Text:	{
		Text:	-
		Width:	880
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
Label:	{
	KeyName:	LAB_DESC
	Position:	420	110
	Size:	520	24
	Text:	{
		Text:	-
		Width:	520
		Font:	0
		Color:	1	1	0.84	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_PORTRAIT
	Position:	60	110
	Size:	354	354
	Sprite:	{
		Texture:	Data\Textures\Icons\CampaignPortraits\Portraits.dds
		SourceRect:	354	708	354	708
		Scale:	1	1
		Color:	1	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_PORTRAIT_MASK
	Position:	56	106
	Size:	362	362
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	362	0	362
		Scale:	1	1
		Color:	0.66	0.48	0.22
		Transparent:	0.35
	}
}
SpriteHolder:	{
	KeyName:	SPR_BANNER
	Position:	110	110
	Size:	256	512
	Sprite:	{
		Texture:	Data\Textures\GUI\Banners\Banner_0.dds
		SourceRect:	0	256	0	512
		Scale:	1	1
		Color:	1	1	1
	}
}
Button:	{
	KeyName:	BTN_CONTINUE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	420	610
	Size:	160	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	40
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	40
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	160	0	40
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	CAP_Continue
		Trans:	0	10
		Width:	160
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
