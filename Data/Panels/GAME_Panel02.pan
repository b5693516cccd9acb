/* Panel 2: the notification rows, up to eight, at the right edge of the play screen. Its
   controls are addressed by index: sprite holders 0 to 7 are the rows' icons (40 x 42 cells
   of the notification icon sheet that the notifications table names), sprite holders 8 to
   15 the half-transparent backgrounds of their text lines, labels 0 to 7 the texts (drawn
   right-aligned, ending left of the icon). The code places every control of a row. */
KeyName:	PNL_GAME02
Position:	1290	150
Size:	630	340
SpriteHolder:	{
	KeyName:	SPR_NOTICE_ICON_0
	Position:	580	0
	Size:	40	42
	Sprite:	{
		Texture:	Data\Textures\GUI\NotificationIcons.dds
		SourceRect:	0	40	0	42
		Scale:	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_NOTICE_ICON_1
	Position:	580	42
	Size:	40	42
	Sprite:	{
		Texture:	Data\Textures\GUI\NotificationIcons.dds
		SourceRect:	0	40	0	42
		Scale:	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_NOTICE_ICON_2
	Position:	580	84
	Size:	40	42
	Sprite:	{
		Texture:	Data\Textures\GUI\NotificationIcons.dds
		SourceRect:	0	40	0	42
		Scale:	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_NOTICE_ICON_3
	Position:	580	126
	Size:	40	42
	Sprite:	{
		Texture:	Data\Textures\GUI\NotificationIcons.dds
		SourceRect:	0	40	0	42
		Scale:	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_NOTICE_ICON_4
	Position:	580	168
	Size:	40	42
	Sprite:	{
		Texture:	Data\Textures\GUI\NotificationIcons.dds
		SourceRect:	0	40	0	42
		Scale:	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_NOTICE_ICON_5
	Position:	580	210
	Size:	40	42
	Sprite:	{
		Texture:	Data\Textures\GUI\NotificationIcons.dds
		SourceRect:	0	40	0	42
		Scale:	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_NOTICE_ICON_6
	Position:	580	252
	Size:	40	42
	Sprite:	{
		Texture:	Data\Textures\GUI\NotificationIcons.dds
		SourceRect:	0	40	0	42
		Scale:	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_NOTICE_ICON_7
	Position:	580	294
	Size:	40	42
	Sprite:	{
		Texture:	Data\Textures\GUI\NotificationIcons.dds
		SourceRect:	0	40	0	42
		Scale:	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_NOTICE_BACK_0
	Position:	260	3
	Size:	320	36
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	320	0	36
		Scale:	1	1
		Color:	0.1	0.08	0.06
	}
}
SpriteHolder:	{
	KeyName:	SPR_NOTICE_BACK_1
	Position:	260	45
	Size:	320	36
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	320	0	36
		Scale:	1	1
		Color:	0.1	0.08	0.06
	}
}
SpriteHolder:	{
	KeyName:	SPR_NOTICE_BACK_2
	Position:	260	87
	Size:	320	36
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	320	0	36
		Scale:	1	1
		Color:	0.1	0.08	0.06
	}
}
SpriteHolder:	{
	KeyName:	SPR_NOTICE_BACK_3
	Position:	260	129
	Size:	320	36
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	320	0	36
		Scale:	1	1
		Color:	0.1	0.08	0.06
	}
}
SpriteHolder:	{
	KeyName:	SPR_NOTICE_BACK_4
	Position:	260	171
	Size:	320	36
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	320	0	36
		Scale:	1	1
		Color:	0.1	0.08	0.06
	}
}
SpriteHolder:	{
	KeyName:	SPR_NOTICE_BACK_5
	Position:	260	213
	Size:	320	36
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	320	0	36
		Scale:	1	1
		Color:	0.1	0.08	0.06
	}
}
SpriteHolder:	{
	KeyName:	SPR_NOTICE_BACK_6
	Position:	260	255
	Size:	320	36
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	320	0	36
		Scale:	1	1
		Color:	0.1	0.08	0.06
	}
}
SpriteHolder:	{
	KeyName:	SPR_NOTICE_BACK_7
	Position:	260	297
	Size:	320	36
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	320	0	36
		Scale:	1	1
		Color:	0.1	0.08	0.06
	}
}
Label:	{
	KeyName:	LAB_NOTICE_0
	Position:	574	6
	Size:	310	24
	Text:	{
		Text:	-
		Width:	310
		Font:	0
		Align:	taRight
		Color:	1	1	0.84	1
	}
}
Label:	{
	KeyName:	LAB_NOTICE_1
	Position:	574	48
	Size:	310	24
	Text:	{
		Text:	-
		Width:	310
		Font:	0
		Align:	taRight
		Color:	1	1	0.84	1
	}
}
Label:	{
	KeyName:	LAB_NOTICE_2
	Position:	574	90
	Size:	310	24
	Text:	{
		Text:	-
		Width:	310
		Font:	0
		Align:	taRight
		Color:	1	1	0.84	1
	}
}
Label:	{
	KeyName:	LAB_NOTICE_3
	Position:	574	132
	Size:	310	24
	Text:	{
		Text:	-
		Width:	310
		Font:	0
		Align:	taRight
		Color:	1	1	0.84	1
	}
}
Label:	{
	KeyName:	LAB_NOTICE_4
	Position:	574	174
	Size:	310	24
	Text:	{
		Text:	-
		Width:	310
		Font:	0
		Align:	taRight
		Color:	1	1	0.84	1
	}
}
Label:	{
	KeyName:	LAB_NOTICE_5
	Position:	574	216
	Size:	310	24
	Text:	{
		Text:	-
		Width:	310
		Font:	0
		Align:	taRight
		Color:	1	1	0.84	1
	}
}
Label:	{
	KeyName:	LAB_NOTICE_6
	Position:	574	258
	Size:	310	24
	Text:	{
		Text:	-
		Width:	310
		Font:	0
		Align:	taRight
		Color:	1	1	0.84	1
	}
}
Label:	{
	KeyName:	LAB_NOTICE_7
	Position:	574	300
	Size:	310	24
	Text:	{
		Text:	-
		Width:	310
		Font:	0
		Align:	taRight
		Color:	1	1	0.84	1
	}
}
