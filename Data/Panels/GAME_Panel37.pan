/* Panel 37: the introduction of a campaign quest that has become active: its portrait, title,
   description and voice-over */
KeyName:	PNL_QUEST_INTRO
Position:	460	240
Size:	1000	560
Sprite3x3Holder:	{
	KeyName:	SP3_BACKGROUND
	Position:	0	0
	Size:	1000	560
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
	Size:	984	544
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	984	0	544
		Scale:	1	1
		Color:	0.14	0.11	0.08
	}
}
SpriteHolder:	{
	KeyName:	SPR_PORTRAIT
	Position:	60	110
	Size:	300	300
	Sprite:	{
		Texture:	Data\Textures\Icons\CampaignPortraits\Portraits.dds
		SourceRect:	0	354	0	354
		Scale:	1	1
		Color:	1	1	1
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
	Position:	400	110
	Size:	540	24
	Text:	{
		Text:	-
		Width:	540
		Font:	0
		Color:	1	1	0.84	1
	}
}
Button:	{
	KeyName:	BTN_CONTINUE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	420	470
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
