/* Editor panel 26 (View options), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_VIEW
Position:	40	80
Size:	278	200
WindowDragStyle:	1
DragRegion:	21	4	258	25
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	278	200
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	278	0	200
		Scale:	1	1
		Color:	0.12	0.11	0.1
	}
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	5
	Size:	200	18
	Text:	{
		TextKN:	EDITOR_PANEL_26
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
RadioButton:	{
	KeyName:	RBT_VIEW_FINAL
	Type:	1
	GroopIndex:	1
	Position:	17	48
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
		Text:	Final
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_DIFUSE
	Type:	1
	GroopIndex:	1
	Position:	17	48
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
		Text:	Diffuse
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_WIREFRAME
	Type:	1
	GroopIndex:	1
	Position:	17	48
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
		Text:	Wire
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_OVERDRAW
	Type:	1
	GroopIndex:	1
	Position:	17	48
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
		Text:	Overdraw
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_GREY
	Type:	1
	GroopIndex:	1
	Position:	17	48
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
		Text:	Grey
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_SPEC
	Type:	1
	GroopIndex:	1
	Position:	17	48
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
		Text:	Specular
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_GLOSS
	Type:	1
	GroopIndex:	1
	Position:	17	48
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
		Text:	Gloss
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_ILLUMINATION
	Type:	1
	GroopIndex:	1
	Position:	17	48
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
		Text:	Illum.
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_LIGHTMAP
	Type:	1
	GroopIndex:	1
	Position:	17	48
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
		Text:	Lightmap
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_NORMALMAP
	Type:	1
	GroopIndex:	1
	Position:	17	48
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
		Text:	Normal map
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_NORMAL
	Type:	1
	GroopIndex:	1
	Position:	17	48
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
		Text:	Normal
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_NORMALCOMPOZIT
	Type:	1
	GroopIndex:	1
	Position:	17	48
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
		Text:	Normal comp.
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_TANGENT
	Type:	1
	GroopIndex:	1
	Position:	17	48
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
		Text:	Tangent
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_LIGHTGRID
	Type:	1
	GroopIndex:	1
	Position:	17	48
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
		Text:	Light grid
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_ALPHA
	Type:	1
	GroopIndex:	1
	Position:	17	48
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
		Text:	Alpha
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_AO
	Type:	1
	GroopIndex:	1
	Position:	17	48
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
		Text:	AO
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_SSAO
	Type:	1
	GroopIndex:	1
	Position:	17	48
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
		Text:	SSAO
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_AOSSAO
	Type:	1
	GroopIndex:	1
	Position:	17	48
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
		Text:	AO+SSAO
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_GLOW
	Type:	1
	GroopIndex:	1
	Position:	17	48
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
		Text:	Glow
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_MIPMAP
	Type:	1
	GroopIndex:	1
	Position:	17	48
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
		Text:	Mip map
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_DEPTH
	Type:	1
	GroopIndex:	1
	Position:	17	48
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
		Text:	Depth
		Trans:	0	3
		Width:	48
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_ADITIONAL_WIREFRAME
	Position:	17	336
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
	KeyName:	CHB_SHOW_SKY
	Position:	17	336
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
	KeyName:	CHB_SHOW_FLARE
	Position:	17	336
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
	KeyName:	CHB_SHOW_PARTICLE
	Position:	17	336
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
	KeyName:	CHB_SHOW_COORD
	Position:	17	336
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
	KeyName:	CHB_SHOW_GRID
	Position:	17	336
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
	KeyName:	CHB_SHOW_HBAO
	Position:	17	336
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
	KeyName:	CHB_SHOW_SUNGLOOW
	Position:	17	336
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
	KeyName:	CHB_SHOW_SELECTION
	Position:	17	336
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
	KeyName:	CHB_SHOW_ALL_ASTEROIDS
	Position:	17	336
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
	KeyName:	CHB_LIGHT_DIRECTIONAL
	Position:	17	336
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
	KeyName:	CHB_LIGHT_AMBIENT
	Position:	17	336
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
	KeyName:	CHB_LIGHT_DYNAMIC
	Position:	17	336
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
	KeyName:	CHB_SHOW_SCENERIES
	Position:	17	336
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
	KeyName:	CHB_SHOW_ASTEROIDS
	Position:	17	336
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
	KeyName:	CHB_SHOW_ASTEROIDS_SPHERE
	Position:	17	336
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
	KeyName:	CHB_SHOW_NEBULA_SPHERE
	Position:	17	336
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
	KeyName:	CHB_SHOW_AST_NEBULA_SPHERE
	Position:	17	336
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
	KeyName:	CHB_SHOW_NEBULA
	Position:	17	336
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
	KeyName:	CHB_SHOW_PATH
	Position:	17	336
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
	KeyName:	CHB_SHOW_MAINQUESTTRIGG
	Position:	17	336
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
	KeyName:	CHB_SHOW_SIDEQUESTTRIGG
	Position:	17	336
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
	KeyName:	CHB_SHOW_RNDQUESTTRIGG
	Position:	17	336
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
	KeyName:	CHB_SHOW_DEFAULTTRIGG
	Position:	17	336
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
	KeyName:	CHB_SHOW_BLUEPRINTTRIGG
	Position:	17	336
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
	KeyName:	CHB_SHOW_ALLTRIGGER
	Position:	17	336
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
Label:	{
	KeyName:	LAB_CAPTION1
	Position:	17	28
	Size:	200	18
	Text:	{
		Text:	View mode
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION2
	Position:	17	28
	Size:	200	18
	Text:	{
		Text:	Overlay
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION3
	Position:	17	28
	Size:	200	18
	Text:	{
		Text:	Show
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_BACKGROUND_COLOUR
	Position:	17	28
	Size:	200	18
	Text:	{
		Text:	Background
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_LIGHTNING
	Position:	17	28
	Size:	200	18
	Text:	{
		Text:	Lights
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_AMBIENT
	Position:	17	28
	Size:	200	18
	Text:	{
		Text:	Ambient
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_VIRTUAL_ROTATION
	Position:	17	28
	Size:	200	18
	Text:	{
		Text:	Turn the model
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTIONLEVELOBJECT
	Position:	17	28
	Size:	200	18
	Text:	{
		Text:	Level objects
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_BACKGROUND_COLOUR
	Type:	6
	Position:	13	424
	Size:	20	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	20	0	20
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	20	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	20	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
}
ComboBox:	{
	KeyName:	COM_AMBIENT
	Position:	17	652
	Size:	220	112
	Button:	{
		Position:	204	0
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
		Size:	204	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	200	0	16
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
			Width:	198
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
			Size:	204	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	204	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	198
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	204	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	204	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
Button:	{
	KeyName:	BTN_ROT_UP
	Type:	1
	Position:	17	700
	Size:	56	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	^
		Trans:	0	4
		Width:	56
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ROT_DOWN
	Type:	1
	Position:	17	700
	Size:	56	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	v
		Trans:	0	4
		Width:	56
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ROT_LEFT
	Type:	1
	Position:	17	700
	Size:	56	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	<
		Trans:	0	4
		Width:	56
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ROT_RIGHT
	Type:	1
	Position:	17	700
	Size:	56	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	>
		Trans:	0	4
		Width:	56
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ROT_NULL
	Type:	1
	Position:	17	700
	Size:	56	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	18
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	0
		Trans:	0	4
		Width:	56
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
