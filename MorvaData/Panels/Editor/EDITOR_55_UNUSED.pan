/* Editor panel 55 (Unused), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_UNUSED
Position:	40	80
Size:	64	64
WindowDragStyle:	1
DragRegion:	21	4	44	25
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	64	64
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	64	0	64
		Scale:	1	1
		Color:	0.12	0.11	0.1
	}
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	5
	Size:	200	18
	Text:	{
		TextKN:	EDITOR_PANEL_55
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	120	9
	Size:	-80	9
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
	Position:	44	5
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
		Trans:	0	4
		Width:	14
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
