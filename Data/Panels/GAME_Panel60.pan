/* Panel 60: the in-game editor's object properties of the selected scenery object, in
   the editor panels' window frame (278 x 153): its sort, template, key name, position and
   rotation. */
KeyName:	PNL_GAME60
Size:	278	153
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	5
	Size:	200	18
	Text:	{
		Text:	Object properties
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	36	9
	Size:	218	9
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	9
		Scale:	1	1
		Color:	0.45	0.36	0.2
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	9
		Scale:	1	1
		Color:	0.45	0.36	0.2
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	9
		Scale:	1	1
		Color:	0.45	0.36	0.2
	}
}
Button:	{
	KeyName:	BTN_WINEXIT
	Type:	1
	Position:	258	5
	Size:	14	14
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	14	0	14
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	14	0	14
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	14	0	14
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	x
		Trans:	0	1
		Width:	14
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_BASEPARAM
	Type:	1
	Position:	3	23
	Size:	79	17
	TextSort:	0
	TextLimitByNumber:	63
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	17
		Scale:	1	1
		Color:	0.20	0.15	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Object
		Trans:	3	1
		Width:	73
		Font:	0
		Color:	1	0.95	0.85	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	13
		Trans:	3	2
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_SORT
	Type:	1
	Position:	3	41
	Size:	79	17
	TextSort:	0
	TextLimitByNumber:	63
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	17
		Scale:	1	1
		Color:	0.20	0.15	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Sort
		Trans:	3	1
		Width:	73
		Font:	0
		Color:	1	0.95	0.85	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	13
		Trans:	3	2
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_SORT
	Type:	1
	Position:	82	41
	Size:	190	17
	TextSort:	0
	TextLimitByNumber:	63
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	17
		Scale:	1	1
		Color:	0.20	0.15	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Scenery
		Trans:	3	1
		Width:	184
		Font:	0
		Color:	1	0.95	0.85	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	13
		Trans:	3	2
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_SUBSORT
	Type:	1
	Position:	3	59
	Size:	79	17
	TextSort:	0
	TextLimitByNumber:	63
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	17
		Scale:	1	1
		Color:	0.20	0.15	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Template
		Trans:	3	1
		Width:	73
		Font:	0
		Color:	1	0.95	0.85	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	13
		Trans:	3	2
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_SUBSORT
	Type:	1
	Position:	82	59
	Size:	190	17
	TextSort:	0
	TextLimitByNumber:	63
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	17
		Scale:	1	1
		Color:	0.20	0.15	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	-
		Trans:	3	1
		Width:	184
		Font:	0
		Color:	1	0.95	0.85	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	13
		Trans:	3	2
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_KEYNAME
	Type:	1
	Position:	3	77
	Size:	79	17
	TextSort:	0
	TextLimitByNumber:	63
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	17
		Scale:	1	1
		Color:	0.20	0.15	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Key name
		Trans:	3	1
		Width:	73
		Font:	0
		Color:	1	0.95	0.85	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	13
		Trans:	3	2
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_KEYNAME
	Type:	1
	Position:	82	77
	Size:	190	17
	TextSort:	0
	TextLimitByNumber:	63
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	17
		Scale:	1	1
		Color:	0.20	0.15	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	-
		Trans:	3	1
		Width:	184
		Font:	0
		Color:	1	0.95	0.85	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	13
		Trans:	3	2
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_TRANSFORM
	Type:	1
	Position:	3	95
	Size:	79	17
	TextSort:	0
	TextLimitByNumber:	63
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	17
		Scale:	1	1
		Color:	0.20	0.15	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Transform
		Trans:	3	1
		Width:	73
		Font:	0
		Color:	1	0.95	0.85	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	13
		Trans:	3	2
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_POSITION
	Type:	1
	Position:	3	113
	Size:	79	17
	TextSort:	0
	TextLimitByNumber:	63
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	17
		Scale:	1	1
		Color:	0.20	0.15	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Position
		Trans:	3	1
		Width:	73
		Font:	0
		Color:	1	0.95	0.85	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	13
		Trans:	3	2
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_POSITION
	Type:	1
	Position:	82	113
	Size:	190	17
	TextSort:	0
	TextLimitByNumber:	63
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	17
		Scale:	1	1
		Color:	0.20	0.15	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	-
		Trans:	3	1
		Width:	184
		Font:	0
		Color:	1	0.95	0.85	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	13
		Trans:	3	2
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_ROTATION
	Type:	1
	Position:	3	131
	Size:	79	17
	TextSort:	0
	TextLimitByNumber:	63
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	17
		Scale:	1	1
		Color:	0.20	0.15	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Rotation
		Trans:	3	1
		Width:	73
		Font:	0
		Color:	1	0.95	0.85	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	13
		Trans:	3	2
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_ROTATION
	Type:	1
	Position:	82	131
	Size:	190	17
	TextSort:	0
	TextLimitByNumber:	63
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	17
		Scale:	1	1
		Color:	0.20	0.15	0.10
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	17
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	-
		Trans:	3	1
		Width:	184
		Font:	0
		Color:	1	0.95	0.85	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	13
		Trans:	3	2
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
