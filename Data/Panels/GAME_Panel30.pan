/* Panel 30: the campaign map. The code scales the map picture, lays the completed quests' patches
   (clones of SPR_PATCH_0) and pulses the three rings round the active quest */
KeyName:	PNL_CAMPAIGN_MAP
Position:	0	0
Size:	1920	1080
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	2048	1152
	Sprite:	{
		Texture:	Data\Textures\GUI\CampaignMap.dds
		SourceRect:	0	1024	0	576
		Scale:	1	1
		Color:	1	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_PATCH_0
	Position:	0	0
	Size:	256	256
	Sprite:	{
		Texture:	Data\Textures\GUI\CampaignMap.dds
		SourceRect:	0	256	0	256
		Scale:	1	1
		Color:	1	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_MARKER_0
	Position:	200	200
	Size:	128	128
	Sprite:	{
		Texture:	Data\Textures\GUI\CampaignMarker.dds
		SourceRect:	0	128	0	128
		Scale:	1	1
		Color:	1	0.85	0.4
	}
}
SpriteHolder:	{
	KeyName:	SPR_MARKER_1
	Position:	200	200
	Size:	128	128
	Sprite:	{
		Texture:	Data\Textures\GUI\CampaignMarker.dds
		SourceRect:	0	128	0	128
		Scale:	1	1
		Color:	1	0.85	0.4
	}
}
SpriteHolder:	{
	KeyName:	SPR_MARKER_2
	Position:	200	200
	Size:	128	128
	Sprite:	{
		Texture:	Data\Textures\GUI\CampaignMarker.dds
		SourceRect:	0	128	0	128
		Scale:	1	1
		Color:	1	0.85	0.4
	}
}
Button:	{
	KeyName:	BTN_CLOSE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	1680	998
	Size:	200	50
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	50
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	50
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	50
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	CAP_Close
		Trans:	0	10
		Width:	200
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
