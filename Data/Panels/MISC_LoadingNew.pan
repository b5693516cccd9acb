/* The loading screen: background, spinner, the hint frame, the hint line on its backdrop and the
   progress label. The backdrop takes its size from the hint that each loading screen picks. */
KeyName:	PNL_LOADING
Size:	1920	1080
SpriteHolder:	{
	KeyName:	SPR_LoadingBackground
	Size:	1920	1080
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	60	33.75
		Color:	0.08	0.07	0.06
	}
}
SpriteHolder:	{
	KeyName:	SPR_LOADBCGR
	Position:	1760	920
	Size:	128	128
	Sprite:	{
		Texture:	MorvaData\Textures\LoadingSpinner.dds
		SourceRect:	0	128	0	128
	}
}
Sprite3x3Holder:	{
	KeyName:	S33_LoadingHintFrame
	Position:	140	930
	Size:	1600	110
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
	KeyName:	SPR_LOADING_SCREEN_MESSAGE_BGR
	Position:	180	958
	Size:	1560	52
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	1
		Scale:	0	0
		Color:	0.05	0.04	0.03
		Transparent:	0.7
	}
}
Label:	{
	KeyName:	LAB_LOADING_SCREEN_MESSAGE
	Position:	200	972
	Size:	1520	60
	Text:	{
		TextKN:	CAP_LOADING_HINT
		Width:	1520
		Align:	taCenter
		Font:	0
	}
}
Label:	{
	KeyName:	LAB_LOADPERCENT
	Position:	1760	1050
	Size:	128	25
	Text:	{
		Text:	0%
		Width:	128
		Font:	0
	}
}
