/* Editor panel 4 (Status bar), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_STATUS
Align:	aBottomLeft
AlignOffset:	0	0
Size:	2048	40
SpriteHolder:	{
	KeyName:	SPR_FOOTER
	Position:	0	0
	Size:	2048	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2048	0	40
		Scale:	1	1
		Color:	0.1	0.09	0.08
	}
}
Label:	{
	KeyName:	LAB_STATUS_0
	Position:	8	2
	Size:	620	16
	Text:	{
		Text:	-
		Width:	620
		Font:	0
		Color:	0.8	0.8	0.75	1
	}
}
Label:	{
	KeyName:	LAB_STATUS_1
	Position:	640	2
	Size:	170	16
	Text:	{
		Text:	-
		Width:	170
		Font:	0
		Color:	0.8	0.8	0.75	1
	}
}
Label:	{
	KeyName:	LAB_STATUS_2
	Position:	1040	2
	Size:	170	16
	Text:	{
		Text:	-
		Width:	170
		Font:	0
		Color:	0.8	0.8	0.75	1
	}
}
Label:	{
	KeyName:	LAB_STATUS_3
	Position:	1220	2
	Size:	170	16
	Text:	{
		Text:	-
		Width:	170
		Font:	0
		Color:	0.8	0.8	0.75	1
	}
}
Label:	{
	KeyName:	LAB_STATUS_4
	Position:	1400	2
	Size:	170	16
	Text:	{
		Text:	-
		Width:	170
		Font:	0
		Color:	0.8	0.8	0.75	1
	}
}
Label:	{
	KeyName:	LAB_STATUS_5
	Position:	1580	2
	Size:	170	16
	Text:	{
		Text:	-
		Width:	170
		Font:	0
		Color:	0.8	0.8	0.75	1
	}
}
Label:	{
	KeyName:	LAB_MESSAGE
	Position:	8	20
	Size:	1400	16
	Text:	{
		Text:	-
		Width:	1400
		Font:	0
		Color:	0	0	0	0
	}
}
Button:	{
	KeyName:	BTN_DISPLAY_OLD_ERROR_MESSAGE
	Type:	1
	Position:	990	6
	Size:	28	28
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	192	224	128	160
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	192	224	128	160
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	192	224	128	160
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
