/* Editor panel 65 (Object manipulation), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_OBJECT_MANIPULATION
Position:	40	80
Size:	278	258
WindowDragStyle:	1
DragRegion:	21	4	258	25
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	278	258
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	278	0	258
		Scale:	1	1
		Color:	0.12	0.11	0.1
	}
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	5
	Size:	200	18
	Text:	{
		TextKN:	EDITOR_PANEL_65
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	120	9
	Size:	134	9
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
		Trans:	0	4
		Width:	14
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION1
	Position:	17	32
	Size:	220	16
	Text:	{
		Text:	-
		Width:	220
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION2
	Position:	17	32
	Size:	220	16
	Text:	{
		Text:	-
		Width:	220
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION3
	Position:	17	32
	Size:	220	16
	Text:	{
		Text:	-
		Width:	220
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_LOCKAXIS_X
	Position:	17	50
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
CheckBox:	{
	KeyName:	CHB_LOCKAXIS_Y
	Position:	17	50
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
CheckBox:	{
	KeyName:	CHB_LOCKAXIS_Z
	Position:	17	50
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
CheckBox:	{
	KeyName:	CHB_ROT_Y_45
	Position:	17	50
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
RadioButton:	{
	KeyName:	RBT_ADD_TO_OBJ_Y
	Type:	1
	GroopIndex:	2
	Position:	17	88
	Size:	48	20
	Button:	{
		Position:	0	0
		Size:	48	20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Obj y
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_ADD_TO_POSITION
	Type:	1
	GroopIndex:	2
	Position:	17	88
	Size:	48	20
	Button:	{
		Position:	0	0
		Size:	48	20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Ray
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_ADD_TO_Y0
	Type:	1
	GroopIndex:	2
	Position:	17	88
	Size:	48	20
	Button:	{
		Position:	0	0
		Size:	48	20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	y=0
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_CAM_FREE
	Type:	1
	GroopIndex:	3
	Position:	17	88
	Size:	48	20
	Button:	{
		Position:	0	0
		Size:	48	20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Free
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_CAM_OBJ
	Type:	1
	GroopIndex:	3
	Position:	17	88
	Size:	48	20
	Button:	{
		Position:	0	0
		Size:	48	20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Orbit
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_CAM_TOP
	Type:	1
	GroopIndex:	3
	Position:	17	88
	Size:	48	20
	Button:	{
		Position:	0	0
		Size:	48	20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Top
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_SNAP_01
	Type:	1
	GroopIndex:	1
	Position:	17	88
	Size:	48	20
	Button:	{
		Position:	0	0
		Size:	48	20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	0.1
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_SNAP_1
	Type:	1
	GroopIndex:	1
	Position:	17	88
	Size:	48	20
	Button:	{
		Position:	0	0
		Size:	48	20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	1
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_SNAP_10
	Type:	1
	GroopIndex:	1
	Position:	17	88
	Size:	48	20
	Button:	{
		Position:	0	0
		Size:	48	20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	10
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_SNAP_OFF
	Type:	1
	GroopIndex:	1
	Position:	17	88
	Size:	48	20
	Button:	{
		Position:	0	0
		Size:	48	20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	48	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Off
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
