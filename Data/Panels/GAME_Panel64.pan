/* Panel 64: the transform settings, written by tools/make-editor-object-panels.pl */
KeyName:	PNL_GAME64
Size:	254	188
Position:	300	120
WindowDragStyle:	1
DragRegion:	21	4	213	21
Window:	{
	BorderStyle:	4
	Dragable:	1
	Size:	254	188
	ColorA:	0.55	0.40	0.18
	ColorB:	0.10	0.09	0.08
	ColorC:	0.14	0.12	0.10
	ColorD:	0.30	0.24	0.16
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	3
	Size:	200	16
	Text:	{
		TextKN:	EDITOR_TRANSFORM_CAPTION
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	80	9
	Size:	132	9
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	9
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	128	0	9
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	9
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
}
Button:	{
	KeyName:	BTN_WINMINIMIZE
	Position:	216	5
	Size:	14	14
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	14	0	14
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	14	0	14
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	_
		Trans:	0	1
		Width:	14
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_WINEXIT
	Position:	234	5
	Size:	14	14
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	14	0	14
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	14	0	14
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	x
		Trans:	0	1
		Width:	14
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION1
	Position:	17	32
	Size:	220	16
	Text:	{
		TextKN:	EDITOR_TRANSFORM_AXES
		Width:	220
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_LOCKAXIS_X
	Position:	17	50
	Size:	16	16
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	16	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
	/* the check mark, shown while the box is checked */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	10	0	10
		Trans:	3	3
		Scale:	1	1
		Color:	1	0.95	0.85
	}
	Text:	{
		Text:	X
		Trans:	20	0
		Width:	160
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_LOCKAXIS_Y
	Position:	77	50
	Size:	16	16
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	16	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
	/* the check mark, shown while the box is checked */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	10	0	10
		Trans:	3	3
		Scale:	1	1
		Color:	1	0.95	0.85
	}
	Text:	{
		Text:	Y
		Trans:	20	0
		Width:	160
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_LOCKAXIS_Z
	Position:	137	50
	Size:	16	16
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	16	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
	/* the check mark, shown while the box is checked */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	10	0	10
		Trans:	3	3
		Scale:	1	1
		Color:	1	0.95	0.85
	}
	Text:	{
		Text:	Z
		Trans:	20	0
		Width:	160
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION2
	Position:	17	70
	Size:	220	16
	Text:	{
		TextKN:	EDITOR_TRANSFORM_PLACING
		Width:	220
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_RANDOM_Y_ROT
	Position:	17	92
	Size:	16	16
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
		Position:	0	0
		Size:	16	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	16	0	16
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
	/* the check mark, shown while the box is checked */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	10	0	10
		Trans:	3	3
		Scale:	1	1
		Color:	1	0.95	0.85
	}
	Text:	{
		TextKN:	EDITOR_TRANSFORM_RANDOM_YAW
		Trans:	20	0
		Width:	160
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_ADD_TO_POSITION
	Type:	1
	GroopIndex:	1
	Position:	17	124
	Size:	220	16
	Button:	{
		Position:	0	0
		Size:	220	16
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	16
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	16
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		TextKN:	EDITOR_TRANSFORM_ON_GROUND
		Trans:	6	0
		Width:	212
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_ADD_TO_Y0
	Type:	1
	GroopIndex:	1
	Position:	17	142
	Size:	220	16
	Button:	{
		Position:	0	0
		Size:	220	16
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	16
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	16
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		TextKN:	EDITOR_TRANSFORM_ON_ZERO
		Trans:	6	0
		Width:	212
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_ADD_TO_OBJ_Y
	Type:	1
	GroopIndex:	1
	Position:	17	160
	Size:	220	16
	Button:	{
		Position:	0	0
		Size:	220	16
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	16
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	16
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		TextKN:	EDITOR_TRANSFORM_ON_OBJECT
		Trans:	6	0
		Width:	212
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
