/* Panel 34: the question and event panel. The event's script gives the title, the
   description, the picture and one or two answers; the code places the answers below the
   description and frames the hovered one with the highlight. */
KeyName:	PNL_EVENT
Position:	360	120
Size:	1200	760
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	1200	760
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1200	0	760
		Scale:	1	1
		Color:	0.12	0.09	0.07
		Transparent:	0.94
	}
}
SpriteHolder:	{
	KeyName:	SPR_WATERMARK
	Position:	640	40
	Size:	512	512
	Sprite:	{
		Texture:	Data\Textures\GUI\EventPictures.dds
		SourceRect:	0	512	0	512
		Scale:	1	1
		Color:	1	1	1
		Transparent:	0.85
	}
}
Label:	{
	KeyName:	LAB_TITLE
	Position:	112	60
	Size:	900	28
	Text:	{
		Text:	-
		Width:	900
		Font:	0
		Color:	0.95	0.82	0.55	1
	}
}
Label:	{
	KeyName:	LAB_DESC
	Position:	112	130
	Size:	500	28
	Text:	{
		Text:	-
		Width:	500
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_HIGHLIGHT
	Position:	92	371
	Size:	1	1
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	1
		Scale:	1	1
		Color:	1	0.85	0.4
		Transparent:	0
	}
}
Label:	{
	KeyName:	LAB_ANSWER_0
	Position:	112	386
	Size:	900	28
	Text:	{
		Text:	-
		Width:	900
		Font:	0
		Color:	1	1	0.84	1
	}
}
Label:	{
	KeyName:	LAB_ANSWER_1
	Position:	112	439
	Size:	900	28
	Text:	{
		Text:	-
		Width:	900
		Font:	0
		Color:	1	1	0.84	1
	}
}
