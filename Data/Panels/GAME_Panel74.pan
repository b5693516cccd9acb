/* Panel 74: the view modes, written by tools/make-dev-panels.pl. The code lays it out. */
KeyName:	PNL_VIEWMODES
Size:	254	858
Position:	1380	40
WindowDragStyle:	1
DragRegion:	0	0	230	20
Window:	{
	BorderStyle:	4
	Dragable:	1
	Size:	254	858
	ColorA:	0.55	0.40	0.18
	ColorB:	0.10	0.09	0.08
	ColorC:	0.14	0.12	0.10
	ColorD:	0.30	0.24	0.16
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	3
	Size:	300	16
	Text:	{
		Text:	View_modes
		Width:	300
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	80	9
	Size:	150	4
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	4
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	146	0	4
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	4
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
}
Button:	{
	KeyName:	BTN_WINEXIT
	Sound:	{
		Click:	main_menu_smallclick
	}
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
		Trans:	0	2
		Width:	14
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_WINMINIMIZE
	Sound:	{
		Click:	main_menu_smallclick
	}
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
		Text:	-
		Trans:	0	2
		Width:	14
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION1
	Position:	17	32
	Size:	200	16
	Text:	{
		Text:	View_mode
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION2
	Position:	17	340
	Size:	200	16
	Text:	{
		Text:	Overlay
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPTION3
	Position:	17	388
	Size:	200	16
	Text:	{
		Text:	Draw
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_LIGHTNING
	Position:	17	556
	Size:	200	16
	Text:	{
		Text:	Lights
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SEASONS
	Position:	17	704
	Size:	200	16
	Text:	{
		Text:	Seasons
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_FINAL
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Final
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_DIFUSE
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Difuse
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_SPEC
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Spec
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_GLOSS
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Gloss
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_ILLUMINATION
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Illumination
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_LIGHTMAP
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Lightmap
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_WIREFRAME
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Wireframe
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_GREY
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Grey
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_OVERDRAW
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Overdraw
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_LIGHTGRID
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Lightgrid
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_NORMALMAP
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Normalmap
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_NORMAL
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Normal
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_NORMALCOMPOZIT
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Normalcompozit
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_TANGENT
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Tangent
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_ALPHA
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Alpha
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_MIPMAP
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Mipmap
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_LOD
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Lod
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_GLOW
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Glow
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_AO
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Ao
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_SSAO
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Ssao
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_AOSSAO
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Aossao
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_VIEW_DEPTH
	Type:	1
	GroopIndex:	2
	Position:	17	0
	Size:	98	18
	Button:	{
		Position:	0	0
		Size:	98	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	98	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Depth
		Trans:	0	1
		Width:	98
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_ADITIONAL_WIREFRAME
	Position:	17	360
	Size:	16	16
	Button:	{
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
		Text:	Wireframe
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SHOW_SKY
	Position:	17	0
	Size:	16	16
	Button:	{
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
		Text:	Sky
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SHOW_FLARE
	Position:	17	0
	Size:	16	16
	Button:	{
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
		Text:	Flares
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SHOW_PARTICLE
	Position:	17	0
	Size:	16	16
	Button:	{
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
		Text:	Particles
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SHOW_SUNGLOOW
	Position:	17	0
	Size:	16	16
	Button:	{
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
		Text:	Sun_glow
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SHOW_HBAO
	Position:	17	0
	Size:	16	16
	Button:	{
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
		Text:	HBAO
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SHOW_COORD
	Position:	17	0
	Size:	16	16
	Button:	{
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
		Text:	Axes
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SHOW_GRID
	Position:	17	0
	Size:	16	16
	Button:	{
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
		Text:	Grid
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_LIGHT_DIRECTIONAL
	Position:	17	0
	Size:	16	16
	Button:	{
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
		Text:	Directional
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_LIGHT_AMBIENT
	Position:	17	0
	Size:	16	16
	Button:	{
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
		Text:	Ambient
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_LIGHT_DYNAMIC
	Position:	17	0
	Size:	16	16
	Button:	{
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
		Text:	Dynamic
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SHOW_SCENERIES
	Position:	17	0
	Size:	16	16
	Button:	{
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
		Text:	Sceneries
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SHOW_ASTEROIDS
	Position:	17	0
	Size:	16	16
	Button:	{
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
		Text:	Asteroids
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SHOW_NEBULA
	Position:	17	0
	Size:	16	16
	Button:	{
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
		Text:	Nebula
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BYPAS_SEASONS
	Position:	17	0
	Size:	16	16
	Button:	{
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
		Text:	Bypass_seasons
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_AUTUMN
	Position:	17	746
	Size:	200	16
	Text:	{
		Text:	Autumn:0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLI_AUTUMN
	Position:	17	766
	Size:	220	12
	Horizontal:	1
	SliderGraphicWidth:	220
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	12
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
	Button:	{
		Position:	0	0
		Size:	10	12
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	10	0	12
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
}
Label:	{
	KeyName:	LAB_SNOW
	Position:	17	788
	Size:	200	16
	Text:	{
		Text:	Snow:0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLI_SNOW
	Position:	17	808
	Size:	220	12
	Horizontal:	1
	SliderGraphicWidth:	220
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	220	0	12
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
	Button:	{
		Position:	0	0
		Size:	10	12
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	10	0	12
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
}
