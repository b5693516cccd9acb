/* Editor panel 63 (Caption), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_HINT_BOX
Position:	0	0
Size:	200	26
Sprite3x3Holder:	{
	KeyName:	SP3_BACKGROUND
	Position:	0	0
	Size:	200	26
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.1	0.1	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.1	0.1	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.1	0.1	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.1	0.1	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.1	0.1	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.1	0.1	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.1	0.1	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.1	0.1	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.1	0.1	0.1
	}
}
SpriteHolder:	{
	KeyName:	SPR_IMG
	Position:	4	4
	Size:	128	128
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	128	0	128
		Scale:	1	1
		Color:	1	1	1
	}
}
Label:	{
	KeyName:	LAB_TEXT
	Position:	6	4
	Size:	188	19
	Text:	{
		Text:	-
		Width:	188
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
