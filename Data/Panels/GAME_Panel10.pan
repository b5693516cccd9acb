/* Panel 10: the build sub-menu. One prototype entry button (its icon comes from the
   build-menu table), the highlight frame over the chosen entry and a status bar the code
   hides. */
KeyName:	PNL_BUILDSUBMENU
Size:	428	56
AlignOffset:	0	-58
Align:	aBottomCenter
Button:	{
	KeyName:	BTN_BUILDING_0
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	25	0
	Size:	56	57
	Sprite:	{
		Texture:	Data\Textures\GUI\InGameMenuIcon.dds
		SourceRect:	0	56	0	57
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\InGameMenuIcon.dds
		SourceRect:	0	56	57	114
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\InGameMenuIcon.dds
		SourceRect:	0	56	114	171
		Scale:	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_HIGHLIGHTS
	Position:	21	-4
	Size:	64	64
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	64	0	64
		Scale:	1	1
		Color:	1	0.85	0.4
		Transparent:	0.4
	}
}
Sprite3x1Holder:	{
	KeyName:	SPR31_STATUS_BAR
	Position:	0	0
	Size:	428	8
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	8
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	420	0	8
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	8
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
