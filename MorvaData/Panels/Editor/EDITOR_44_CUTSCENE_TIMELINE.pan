/* Editor panel 44 (Cutscene time line), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_CUTSCENE_TIMELINE
Position:	40	400
Size:	600	200
WindowDragStyle:	1
DragRegion:	21	4	580	25
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	600	200
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	600	0	200
		Scale:	1	1
		Color:	0.12	0.11	0.1
	}
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	5
	Size:	200	18
	Text:	{
		TextKN:	EDITOR_PANEL_44
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	120	9
	Size:	456	9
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
	Position:	580	5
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
Button:	{
	KeyName:	BTN_NEW
	Type:	1
	Position:	3	24
	Size:	40	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	40	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	40	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	40	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	New
		Trans:	0	4
		Width:	40
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_OPEN
	Type:	1
	Position:	45	24
	Size:	40	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	40	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	40	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	40	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Open
		Trans:	0	4
		Width:	40
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_SAVE
	Type:	1
	Position:	87	24
	Size:	40	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	40	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	40	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	40	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Save
		Trans:	0	4
		Width:	40
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_PILOT
	Position:	129	21
	Size:	24	24
	Button:	{
		Position:	0	0
		Size:	24	24
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Trans:	4	4
		Scale:	1	1
		Color:	1	0.95	0.85
	}
}
Button:	{
	KeyName:	BTN_PLAY
	Type:	1
	Position:	159	24
	Size:	32	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	>
		Trans:	0	4
		Width:	32
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_PAUSE
	Type:	1
	Position:	193	24
	Size:	32	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	||
		Trans:	0	4
		Width:	32
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_GOTOSTART
	Type:	1
	Position:	227	24
	Size:	32	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	|<
		Trans:	0	4
		Width:	32
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_GOTOEND
	Type:	1
	Position:	261	24
	Size:	32	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	>|
		Trans:	0	4
		Width:	32
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_KEYPREV
	Type:	1
	Position:	295	24
	Size:	32	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	<k
		Trans:	0	4
		Width:	32
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_KEYNEXT
	Type:	1
	Position:	329	24
	Size:	32	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	k>
		Trans:	0	4
		Width:	32
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_PREVFRAME
	Type:	1
	Position:	363	24
	Size:	32	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	<
		Trans:	0	4
		Width:	32
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_NEXTFRAME
	Type:	1
	Position:	397	24
	Size:	32	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	>
		Trans:	0	4
		Width:	32
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CAPTURECAMERA
	Type:	1
	Position:	431	24
	Size:	32	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Cam
		Trans:	0	4
		Width:	32
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_REMOVEKEY
	Type:	1
	Position:	465	24
	Size:	32	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Del
		Trans:	0	4
		Width:	32
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_GOTOKEY
	Type:	1
	Position:	499	24
	Size:	32	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Go
		Trans:	0	4
		Width:	32
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_PREVIEWKEY
	Type:	1
	Position:	533	24
	Size:	32	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	View
		Trans:	0	4
		Width:	32
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_SEQPREV
	Type:	1
	Position:	567	24
	Size:	32	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	<S
		Trans:	0	4
		Width:	32
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_TT_SEQNOVAL
	Type:	1
	Position:	601	23
	Size:	30	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	26	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	22
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
Button:	{
	KeyName:	BTN_SEQNEXT
	Type:	1
	Position:	633	24
	Size:	36	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	36	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	36	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	36	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	S>
		Trans:	0	4
		Width:	36
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_SEQADD
	Type:	1
	Position:	671	24
	Size:	36	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	36	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	36	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	36	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	+S
		Trans:	0	4
		Width:	36
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_SEQREM
	Type:	1
	Position:	709	24
	Size:	36	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	36	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	36	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	36	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-S
		Trans:	0	4
		Width:	36
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_EXTENDPANEL
	Type:	1
	Position:	747	24
	Size:	36	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	36	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	36	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	36	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Paths
		Trans:	0	4
		Width:	36
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAMPARAM0
	Type:	1
	Position:	3	57
	Size:	108	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	104	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	100
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
SpriteHolder:	{
	KeyName:	SPR_ROW0
	Position:	113	57
	Size:	683	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	683	0	16
		Scale:	1	1
		Color:	0.7	0.7	0.7
	}
}
EditBox:	{
	KeyName:	EDB_CAMPARAM1
	Type:	1
	Position:	3	75
	Size:	108	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	104	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	100
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
SpriteHolder:	{
	KeyName:	SPR_ROW1
	Position:	113	75
	Size:	683	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	683	0	16
		Scale:	1	1
		Color:	0.7	0.7	0.7
	}
}
EditBox:	{
	KeyName:	EDB_CAMPARAM2
	Type:	1
	Position:	3	93
	Size:	108	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	104	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	100
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
SpriteHolder:	{
	KeyName:	SPR_ROW2
	Position:	113	93
	Size:	683	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	683	0	16
		Scale:	1	1
		Color:	0.7	0.7	0.7
	}
}
EditBox:	{
	KeyName:	EDB_CAMPARAM3
	Type:	1
	Position:	3	111
	Size:	108	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	104	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	100
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
SpriteHolder:	{
	KeyName:	SPR_ROW3
	Position:	113	111
	Size:	683	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	683	0	16
		Scale:	1	1
		Color:	0.7	0.7	0.7
	}
}
EditBox:	{
	KeyName:	EDB_CAMPARAM4
	Type:	1
	Position:	3	129
	Size:	108	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	104	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	100
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
SpriteHolder:	{
	KeyName:	SPR_ROW4
	Position:	113	129
	Size:	683	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	683	0	16
		Scale:	1	1
		Color:	0.7	0.7	0.7
	}
}
EditBox:	{
	KeyName:	EDB_CAMPARAM5
	Type:	1
	Position:	3	147
	Size:	108	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	104	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	100
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
SpriteHolder:	{
	KeyName:	SPR_ROW5
	Position:	113	147
	Size:	683	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	683	0	16
		Scale:	1	1
		Color:	0.7	0.7	0.7
	}
}
EditBox:	{
	KeyName:	EDB_CAMPARAM6
	Type:	1
	Position:	3	165
	Size:	108	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	104	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	100
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
SpriteHolder:	{
	KeyName:	SPR_ROW6
	Position:	113	165
	Size:	683	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	683	0	16
		Scale:	1	1
		Color:	0.7	0.7	0.7
	}
}
ScrollBar:	{
	KeyName:	SCR_CAMPARAM
	Position:	800	57
	Size:	16	126
	SliderWidth:	16
	Button:	{
		Size:	16	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
	Button:	{
		Size:	16	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
	Button:	{
		Size:	16	12
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	12
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
}
SpriteHolder:	{
	KeyName:	SPR_MAINBLOCK0
	Position:	113	57
	Size:	683	126
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	683	0	126
		Scale:	1	1
		Color:	0.1	0.09	0.08
	}
}
SpriteHolder:	{
	KeyName:	SPR_MAINBLOCK1
	Position:	3	57
	Size:	108	126
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	108	0	126
		Scale:	1	1
		Color:	0.1	0.09	0.08
	}
}
Button:	{
	KeyName:	BTN_STARTTIME
	Type:	1
	Position:	108	50
	Size:	10	8
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	10	0	8
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	10	0	8
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	10	0	8
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
}
SpriteHolder:	{
	KeyName:	SPR_STARTTIME
	Position:	113	57
	Size:	1	126
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	126
		Scale:	1	1
		Color:	0.4	0.8	0.4
	}
}
Button:	{
	KeyName:	BTN_CURRENTTIME
	Type:	1
	Position:	108	50
	Size:	10	8
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	10	0	8
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	10	0	8
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	10	0	8
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
}
SpriteHolder:	{
	KeyName:	SPR_CURRENTTIME
	Position:	113	57
	Size:	1	126
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	126
		Scale:	1	1
		Color:	1	0.85	0.3
	}
}
Button:	{
	KeyName:	BTN_ENDTIME
	Type:	1
	Position:	108	50
	Size:	10	8
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	10	0	8
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	10	0	8
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	10	0	8
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
}
SpriteHolder:	{
	KeyName:	SPR_ENDTIME
	Position:	113	57
	Size:	1	126
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	126
		Scale:	1	1
		Color:	0.8	0.4	0.4
	}
}
Button:	{
	KeyName:	BTN_KEYPROTO
	Type:	1
	Position:	113	59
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
DynamicRangeScrollBar:	{
	KeyName:	DRSCR_KEYFRAMES
	Position:	113	184
	Size:	683	10
	Horizontal:	1
	SliderWidth:	683
	SliderStart:	0
}
EditBox:	{
	KeyName:	EDB_BT_LMARGIN
	Type:	1
	Position:	113	196
	Size:	70	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	62
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_BT_TEND
	Type:	1
	Position:	420	196
	Size:	70	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	62
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_BT_RMARGIN
	Type:	1
	Position:	726	196
	Size:	70	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	62
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_TT_CURTIMEVAL
	Type:	1
	Position:	200	196
	Size:	60	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	52
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_TT_TOTTIMEVAL
	Type:	1
	Position:	264	196
	Size:	60	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	52
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_TT_CURFRAMEVAL
	Type:	1
	Position:	328	196
	Size:	60	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	52
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_SK_TIMECAP
	Type:	1
	Position:	820	24
	Size:	64	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	60	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	56
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_SK_TIMEVAL
	Type:	1
	Position:	886	24
	Size:	200	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	196	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	192
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_SK_VALUECAP
	Type:	1
	Position:	820	46
	Size:	64	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	60	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	56
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_SK_VALUEVAL
	Type:	1
	Position:	886	46
	Size:	200	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	196	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	192
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_SK_EASEINCAP
	Type:	1
	Position:	820	68
	Size:	64	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	60	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	56
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
ComboBox:	{
	KeyName:	COM_SK_EASEINVAL
	Position:	886	68
	Size:	140	48
	Button:	{
		Position:	124	0
		Size:	16	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.55	0.40	0.18
		}
	}
	EditBox:	{
		Type:	1
		Position:	0	0
		Size:	124	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	120	0	16
			Scale:	1	1
			Color:	0.16	0.14	0.12
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Text:	{
			Trans:	3	0
			Width:	118
			Font:	0
			Color:	1	0.95	0.85	1
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	14
			Trans:	3	1
			Scale:	1	1
			Color:	0.95	0.82	0.55
		}
	}
	ListBox:	{
		Position:	0	16
		ListCellNo:	2
		ListCellOffset:	16
		ListCell:	{
			Size:	124	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	124	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	118
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	124	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	124	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
		List:	{
			Sort:	0
			Member:	{
				Auto
				Linear
			}
		}
	}
}
EditBox:	{
	KeyName:	EDB_SK_EASEOUTCAP
	Type:	1
	Position:	820	90
	Size:	64	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	60	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	56
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
ComboBox:	{
	KeyName:	COM_SK_EASEOUTVAL
	Position:	886	90
	Size:	140	48
	Button:	{
		Position:	124	0
		Size:	16	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.55	0.40	0.18
		}
	}
	EditBox:	{
		Type:	1
		Position:	0	0
		Size:	124	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	120	0	16
			Scale:	1	1
			Color:	0.16	0.14	0.12
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Text:	{
			Trans:	3	0
			Width:	118
			Font:	0
			Color:	1	0.95	0.85	1
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	14
			Trans:	3	1
			Scale:	1	1
			Color:	0.95	0.82	0.55
		}
	}
	ListBox:	{
		Position:	0	16
		ListCellNo:	2
		ListCellOffset:	16
		ListCell:	{
			Size:	124	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	124	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	118
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	124	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	124	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
		List:	{
			Sort:	0
			Member:	{
				Auto
				Linear
			}
		}
	}
}
ComboBox:	{
	KeyName:	COM_SK_EVENTS
	Position:	886	68
	Size:	140	112
	Button:	{
		Position:	124	0
		Size:	16	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.55	0.40	0.18
		}
	}
	EditBox:	{
		Type:	1
		Position:	0	0
		Size:	124	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	120	0	16
			Scale:	1	1
			Color:	0.16	0.14	0.12
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Text:	{
			Trans:	3	0
			Width:	118
			Font:	0
			Color:	1	0.95	0.85	1
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	14
			Trans:	3	1
			Scale:	1	1
			Color:	0.95	0.82	0.55
		}
	}
	ListBox:	{
		Position:	0	16
		ListCellNo:	6
		ListCellOffset:	16
		ListCell:	{
			Size:	124	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	124	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	118
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	124	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	124	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
ComboBox:	{
	KeyName:	COM_SK_EVENT_TYPE
	Position:	886	90
	Size:	140	64
	Button:	{
		Position:	124	0
		Size:	16	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.55	0.40	0.18
		}
	}
	EditBox:	{
		Type:	1
		Position:	0	0
		Size:	124	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	120	0	16
			Scale:	1	1
			Color:	0.16	0.14	0.12
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Text:	{
			Trans:	3	0
			Width:	118
			Font:	0
			Color:	1	0.95	0.85	1
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	14
			Trans:	3	1
			Scale:	1	1
			Color:	0.95	0.82	0.55
		}
	}
	ListBox:	{
		Position:	0	16
		ListCellNo:	3
		ListCellOffset:	16
		ListCell:	{
			Size:	124	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	124	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	118
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	124	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	124	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
		List:	{
			Sort:	0
			Member:	{
				Sound
				Dialogue
				Character
			}
		}
	}
}
Button:	{
	KeyName:	BTN_EVENT_ADD
	Type:	1
	Position:	1030	68
	Size:	28	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	4
		Width:	28
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_EVENT_DEL
	Type:	1
	Position:	1060	68
	Size:	28	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	4
		Width:	28
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_SK_OBJECTCAP
	Type:	1
	Position:	820	112
	Size:	64	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	60	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	56
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
ComboBox:	{
	KeyName:	COM_SK_EVENT_OBJECT
	Position:	886	112
	Size:	200	144
	Button:	{
		Position:	184	0
		Size:	16	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.55	0.40	0.18
		}
	}
	EditBox:	{
		Type:	1
		Position:	0	0
		Size:	184	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	180	0	16
			Scale:	1	1
			Color:	0.16	0.14	0.12
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Text:	{
			Trans:	3	0
			Width:	178
			Font:	0
			Color:	1	0.95	0.85	1
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	14
			Trans:	3	1
			Scale:	1	1
			Color:	0.95	0.82	0.55
		}
	}
	ListBox:	{
		Position:	0	16
		ListCellNo:	8
		ListCellOffset:	16
		ListCell:	{
			Size:	184	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	184	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	178
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	184	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	184	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
EditBox:	{
	KeyName:	EDB_SK_DIALOGUE
	Type:	1
	Position:	886	112
	Size:	170	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	166	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	162
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
Button:	{
	KeyName:	BTN_ADDFILE
	Type:	1
	Position:	1060	112
	Size:	28	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	28	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	...
		Trans:	0	4
		Width:	28
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_SK_ACTIONCAP
	Type:	1
	Position:	820	150
	Size:	64	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	60	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	56
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
ComboBox:	{
	KeyName:	COM_SK_EVENT_ACTION
	Position:	886	150
	Size:	200	176
	Button:	{
		Position:	184	0
		Size:	16	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.55	0.40	0.18
		}
	}
	EditBox:	{
		Type:	1
		Position:	0	0
		Size:	184	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	180	0	16
			Scale:	1	1
			Color:	0.16	0.14	0.12
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Text:	{
			Trans:	3	0
			Width:	178
			Font:	0
			Color:	1	0.95	0.85	1
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	14
			Trans:	3	1
			Scale:	1	1
			Color:	0.95	0.82	0.55
		}
	}
	ListBox:	{
		Position:	0	16
		ListCellNo:	10
		ListCellOffset:	16
		ListCell:	{
			Size:	184	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	184	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	178
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	184	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	184	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
EditBox:	{
	KeyName:	EDB_SK_EVENT_VALCAP1
	Type:	1
	Position:	820	172
	Size:	64	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	60	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	56
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_SK_EVENT_VAL1
	Type:	1
	Position:	886	172
	Size:	200	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	196	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	192
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
ComboBox:	{
	KeyName:	COM_SK_EVENT_VAL1
	Position:	886	194
	Size:	200	80
	Button:	{
		Position:	184	0
		Size:	16	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.55	0.40	0.18
		}
	}
	EditBox:	{
		Type:	1
		Position:	0	0
		Size:	184	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	180	0	16
			Scale:	1	1
			Color:	0.16	0.14	0.12
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Text:	{
			Trans:	3	0
			Width:	178
			Font:	0
			Color:	1	0.95	0.85	1
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	14
			Trans:	3	1
			Scale:	1	1
			Color:	0.95	0.82	0.55
		}
	}
	ListBox:	{
		Position:	0	16
		ListCellNo:	4
		ListCellOffset:	16
		ListCell:	{
			Size:	184	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	184	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	178
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	184	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	184	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
EditBox:	{
	KeyName:	EDB_SK_PARAMETERCAP
	Type:	1
	Position:	820	194
	Size:	64	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	60	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	56
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_SK_PARAMETER
	Type:	1
	Position:	886	128
	Size:	200	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	196	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	192
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
Sprite3x3Holder:	{
	KeyName:	S3H_TOOLS_PATH_LIST
	Position:	3	215
	Size:	300	262
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
}
Button:	{
	KeyName:	BTN_ADD_PATH
	Type:	1
	Position:	13	220
	Size:	30	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	4
		Width:	30
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_DELETE_PATH
	Type:	1
	Position:	45	220
	Size:	30	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	30	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	4
		Width:	30
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_PATH_LIST
	Type:	1
	Position:	3	257
	Size:	120	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	116	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	112
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
ListBox:	{
	KeyName:	LSB_PATH_LIST
	Position:	3	276
	Size:	280	140
	ListCellNo:	7
	ListCellOffset:	20
	ScrollBarShowOnlyIfNeeded:	1
	ScrollBar:	{
		Position:	264	0
		Size:	16	140
		SliderWidth:	16
		Button:	{
			Size:	16	16
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	16
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
		Button:	{
			Size:	16	16
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	16
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
		Button:	{
			Size:	16	12
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	12
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
	}
	ListCell:	{
		Size:	280	20
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	280	0	20
			Scale:	1	1
			Color:	0.18	0.14	0.1
		}
		Text:	{
			Text:	-
			Trans:	4	3
			Width:	256
		}
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_PATH_SORT
	Type:	1
	Position:	3	421
	Size:	66	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	58
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
ComboBox:	{
	KeyName:	COM_PATH_SORT
	Position:	72	421
	Size:	160	112
	Button:	{
		Position:	144	0
		Size:	16	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.55	0.40	0.18
		}
	}
	EditBox:	{
		Type:	1
		Position:	0	0
		Size:	144	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	140	0	16
			Scale:	1	1
			Color:	0.16	0.14	0.12
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Text:	{
			Trans:	3	0
			Width:	138
			Font:	0
			Color:	1	0.95	0.85	1
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	14
			Trans:	3	1
			Scale:	1	1
			Color:	0.95	0.82	0.55
		}
	}
	ListBox:	{
		Position:	0	16
		ListCellNo:	6
		ListCellOffset:	16
		ListCell:	{
			Size:	144	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	144	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	138
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	144	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	144	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_START_TIME
	Type:	1
	Position:	3	440
	Size:	66	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	58
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_START_TIME
	Type:	1
	Position:	73	440
	Size:	100	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	92
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_CAPTION_DURATION
	Type:	1
	Position:	3	459
	Size:	66	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	62	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	58
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
EditBox:	{
	KeyName:	EDB_DURATION
	Type:	1
	Position:	73	459
	Size:	100	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	92
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
