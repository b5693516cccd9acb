/* Launcher settings panel: category tabs, the option list and the three commands */
KeyName:	PNL_LAUNCHER_SETTINGS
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
SpriteHolder:	{
	KeyName:	SPR_LIST_FRAME
	Position:	40	110
	Size:	720	400
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	22.5	12.5
		Color:	0.16	0.14	0.12
	}
}
RadioButton:	{
	KeyName:	RBT_CONFIG
	Position:	40	64
	Size:	170	36
}
RadioButton:	{
	KeyName:	RBT_INTERFACE
	Position:	220	64
	Size:	170	36
}
RadioButton:	{
	KeyName:	RBT_VIDEO
	Position:	400	64
	Size:	170	36
}
RadioButton:	{
	KeyName:	RBT_AUDIO
	Position:	580	64
	Size:	170	36
}
ListBox:	{
	KeyName:	LSB_OPTIONS
	Position:	40	110
	Size:	720	400
}
Label:	{
	KeyName:	LAB_TITLE_OPT0
	Position:	50	116
	Size:	300	30
}
Label:	{
	KeyName:	LAB_TITLE_OPT1
	Position:	50	152
	Size:	300	30
}
Label:	{
	KeyName:	LAB_TITLE_OPT2
	Position:	50	188
	Size:	300	30
}
Label:	{
	KeyName:	LAB_TITLE_OPT3
	Position:	50	224
	Size:	300	30
}
Label:	{
	KeyName:	LAB_TITLE_OPT4
	Position:	50	260
	Size:	300	30
}
Label:	{
	KeyName:	LAB_TITLE_OPT5
	Position:	50	296
	Size:	300	30
}
Label:	{
	KeyName:	LAB_TITLE_OPT6
	Position:	50	332
	Size:	300	30
}
Label:	{
	KeyName:	LAB_TITLE_OPT7
	Position:	50	368
	Size:	300	30
}
Label:	{
	KeyName:	LAB_TITLE_OPT8
	Position:	50	404
	Size:	300	30
}
Label:	{
	KeyName:	LAB_TITLE_OPT9
	Position:	50	440
	Size:	300	30
}
Label:	{
	KeyName:	LAB_TITLE_OPT10
	Position:	50	476
	Size:	300	30
}
Label:	{
	KeyName:	LAB_NOTIFICATION
	Position:	40	520
	Size:	720	24
}
Label:	{
	KeyName:	LAB_HOTKEYS
	Position:	40	556
	Size:	720	24
}
SpriteHolder:	{
	KeyName:	SPR_CMD_0
	Position:	300	548
	Size:	150	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	4.6875	1.25
		Color:	0.30	0.26	0.20
	}
}
Button:	{
	KeyName:	BTN_EXIT_OPT
	Position:	300	548
	Size:	150	40
}
SpriteHolder:	{
	KeyName:	SPR_CMD_1
	Position:	460	548
	Size:	150	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	4.6875	1.25
		Color:	0.30	0.26	0.20
	}
}
Button:	{
	KeyName:	BTN_REVERTOPT
	Position:	460	548
	Size:	150	40
}
SpriteHolder:	{
	KeyName:	SPR_CMD_2
	Position:	620	548
	Size:	150	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	4.6875	1.25
		Color:	0.30	0.26	0.20
	}
}
Button:	{
	KeyName:	BTN_APPLYOPT
	Position:	620	548
	Size:	150	40
}
