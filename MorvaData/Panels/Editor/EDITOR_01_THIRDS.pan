/* Editor panel 1 (Thirds overlay), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_THIRDS
Position:	40	80
Size:	240	120
SpriteHolder:	{
	KeyName:	SPR_THIRD_V0
	Position:	0	0
	Size:	1	1
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	1
		Scale:	1	1
		Color:	1	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_THIRD_V1
	Position:	0	0
	Size:	1	1
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	1
		Scale:	1	1
		Color:	1	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_THIRD_H0
	Position:	0	0
	Size:	1	1
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	1
		Scale:	1	1
		Color:	1	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_THIRD_H1
	Position:	0	0
	Size:	1	1
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	1
		Scale:	1	1
		Color:	1	1	1
	}
}
Button:	{
	KeyName:	BTN_KEYMARKER
	Type:	1
	Position:	0	0
	Size:	12	13
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	17	29	34	47
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	17	29	34	47
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	17	29	34	47
		Scale:	1	1
		Color:	0.8	0.8	0.8
	}
}
