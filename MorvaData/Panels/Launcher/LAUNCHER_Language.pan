/* Launcher language panel: one button per row of the language table, in two columns */
KeyName:	PNL_LAUNCHER_LANGUAGE
Size:	800	600
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	800	600
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	25	18.75
		Color:	0.10	0.09	0.08
	}
}
SpriteHolder:	{
	KeyName:	SPR_TITLE_STRIP
	Position:	0	0
	Size:	800	55
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	25	1.71875
		Color:	0.32	0.22	0.12
	}
}
Button:	{
	KeyName:	BTN_LANG_0
	Position:	0	0
	Size:	252	40
}
Button:	{
	KeyName:	BTN_LANG_1
	Position:	0	0
	Size:	252	40
}
Button:	{
	KeyName:	BTN_LANG_2
	Position:	0	0
	Size:	252	40
}
Button:	{
	KeyName:	BTN_LANG_3
	Position:	0	0
	Size:	252	40
}
Button:	{
	KeyName:	BTN_LANG_4
	Position:	0	0
	Size:	252	40
}
Button:	{
	KeyName:	BTN_LANG_5
	Position:	0	0
	Size:	252	40
}
Button:	{
	KeyName:	BTN_LANG_6
	Position:	0	0
	Size:	252	40
}
Button:	{
	KeyName:	BTN_LANG_7
	Position:	0	0
	Size:	252	40
}
Button:	{
	KeyName:	BTN_LANG_8
	Position:	0	0
	Size:	252	40
}
Button:	{
	KeyName:	BTN_LANG_9
	Position:	0	0
	Size:	252	40
}
Button:	{
	KeyName:	BTN_LANG_10
	Position:	0	0
	Size:	252	40
}
Button:	{
	KeyName:	BTN_LANG_11
	Position:	0	0
	Size:	252	40
}
Button:	{
	KeyName:	BTN_LANG_12
	Position:	0	0
	Size:	252	40
}
Button:	{
	KeyName:	BTN_LANG_13
	Position:	0	0
	Size:	252	40
}
SpriteHolder:	{
	KeyName:	SPR_EXIT
	Position:	274	540
	Size:	252	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	7.875	1.25
		Color:	0.30	0.26	0.20
	}
}
Button:	{
	KeyName:	BTN_EXIT
	Position:	274	540
	Size:	252	40
}
