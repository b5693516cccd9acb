/* Editor panel 61 (Delete), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_DELETE_CONFIRM
Position:	0	0
Size:	120	40
Button:	{
	KeyName:	BTN_DELETE
	Type:	1
	Position:	0	0
	Size:	120	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	120	0	40
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	120	0	40
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	120	0	40
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	EDITOR_DELETE
		Trans:	0	4
		Width:	120
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
