/* Editor panel 25 (Tools), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_TOOLS
Position:	360	60
Size:	580	540
WindowDragStyle:	1
DragRegion:	21	4	560	25
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	580	540
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	580	0	540
		Scale:	1	1
		Color:	0.12	0.11	0.1
	}
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	5
	Size:	200	18
	Text:	{
		TextKN:	EDITOR_PANEL_25
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	120	9
	Size:	436	9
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
	Position:	560	5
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
	KeyName:	BTN_PACK_MAP
	Type:	1
	Position:	10	32
	Size:	150	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Pack map
		Trans:	0	4
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_BATCHTXT
	Type:	1
	Position:	10	58
	Size:	150	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Models to text
		Trans:	0	4
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_BATCHBIN
	Type:	1
	Position:	10	84
	Size:	150	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Models to binary
		Trans:	0	4
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_COLLISIONBATCHTXT
	Type:	1
	Position:	10	110
	Size:	150	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Collision to text
		Trans:	0	4
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_COLLISIONBATCHBIN
	Type:	1
	Position:	10	136
	Size:	150	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Collision to binary
		Trans:	0	4
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_OBJTOCOLBATCHTXT
	Type:	1
	Position:	10	162
	Size:	150	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	OBJ to collision
		Trans:	0	4
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ANIMATIONSTOTXT
	Type:	1
	Position:	10	188
	Size:	150	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Animations to text
		Trans:	0	4
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ANIMATIONSTOBIN
	Type:	1
	Position:	10	214
	Size:	150	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Animations to binary
		Trans:	0	4
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ASBBATCHTXT
	Type:	1
	Position:	10	240
	Size:	150	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Assemblies to text
		Trans:	0	4
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ASBBATCHBIN
	Type:	1
	Position:	10	266
	Size:	150	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Assemblies to binary
		Trans:	0	4
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_PACK_SCRIPT
	Type:	1
	Position:	10	292
	Size:	150	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Compile scripts
		Trans:	0	4
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_PACK_SCRIPT_FOR_PUBLISH
	Type:	1
	Position:	10	318
	Size:	150	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Pack scripts
		Trans:	0	4
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_DO_ALL_BIN
	Type:	1
	Position:	10	344
	Size:	150	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Pack all for publish
		Trans:	0	4
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_MDL2OBJ
	Type:	1
	Position:	10	370
	Size:	150	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Model to OBJ
		Trans:	0	4
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_RECOMPILE_SHADERS
	Type:	1
	Position:	10	396
	Size:	150	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Reload shaders
		Trans:	0	4
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_FLIPALLTRIANGLE
	Type:	1
	Position:	10	422
	Size:	150	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Repair tangents
		Trans:	0	4
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_RECALCULATETANGENTS
	Type:	1
	Position:	10	448
	Size:	150	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Recalculate tangents
		Trans:	0	4
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CANCEL
	Type:	1
	Position:	10	474
	Size:	150	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Close
		Trans:	0	4
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SAVETOTEMP
	Position:	172	32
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
	KeyName:	LAB_CHB_SAVETOTEMP
	Position:	200	35
	Size:	150	20
	Text:	{
		Text:	Save to TempData
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_HIDE_SKY
	Position:	172	58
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
	KeyName:	LAB_CHB_HIDE_SKY
	Position:	200	61
	Size:	150	20
	Text:	{
		Text:	Hide sky
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_ALT_CAMERA
	Position:	172	84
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
	KeyName:	LAB_CHB_ALT_CAMERA
	Position:	200	87
	Size:	150	20
	Text:	{
		Text:	Free-fly camera keys
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_ROTX
	Position:	172	110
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
	KeyName:	LAB_CHB_ROTX
	Position:	200	113
	Size:	150	20
	Text:	{
		Text:	Rotate X 90
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_FLIPX
	Position:	172	136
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
	KeyName:	LAB_CHB_FLIPX
	Position:	200	139
	Size:	150	20
	Text:	{
		Text:	Flip normal X
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_FLIPY
	Position:	172	162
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
	KeyName:	LAB_CHB_FLIPY
	Position:	200	165
	Size:	150	20
	Text:	{
		Text:	Flip normal Y
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_FLIPZ
	Position:	172	188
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
	KeyName:	LAB_CHB_FLIPZ
	Position:	200	191
	Size:	150	20
	Text:	{
		Text:	Flip normal Z
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_MIRRORDIR
	Position:	172	214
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
	KeyName:	LAB_CHB_MIRRORDIR
	Position:	200	217
	Size:	150	20
	Text:	{
		Text:	Mirror direction
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_MIRRORTANX
	Position:	172	240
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
	KeyName:	LAB_CHB_MIRRORTANX
	Position:	200	243
	Size:	150	20
	Text:	{
		Text:	Mirror tangent X
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_MIRRORTANY
	Position:	172	266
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
	KeyName:	LAB_CHB_MIRRORTANY
	Position:	200	269
	Size:	150	20
	Text:	{
		Text:	Mirror tangent Y
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_MIRRORTANZ
	Position:	172	292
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
	KeyName:	LAB_CHB_MIRRORTANZ
	Position:	200	295
	Size:	150	20
	Text:	{
		Text:	Mirror tangent Z
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_FLIP_VERTEX_X
	Position:	172	318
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
	KeyName:	LAB_CHB_FLIP_VERTEX_X
	Position:	200	321
	Size:	150	20
	Text:	{
		Text:	Flip vertex X
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_FLIP_VERTEX_Y
	Position:	172	344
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
	KeyName:	LAB_CHB_FLIP_VERTEX_Y
	Position:	200	347
	Size:	150	20
	Text:	{
		Text:	Flip vertex Y
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_FLIP_VERTEX_Z
	Position:	172	370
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
	KeyName:	LAB_CHB_FLIP_VERTEX_Z
	Position:	200	373
	Size:	150	20
	Text:	{
		Text:	Flip vertex Z
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BONEPOSITIONX
	Position:	360	32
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
	KeyName:	LAB_CHB_BONEPOSITIONX
	Position:	388	35
	Size:	180	20
	Text:	{
		Text:	Bone position X -1
		Width:	180
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BONEPOSITIONY
	Position:	360	58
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
	KeyName:	LAB_CHB_BONEPOSITIONY
	Position:	388	61
	Size:	180	20
	Text:	{
		Text:	Bone position Y -1
		Width:	180
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BONEPOSITIONZ
	Position:	360	84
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
	KeyName:	LAB_CHB_BONEPOSITIONZ
	Position:	388	87
	Size:	180	20
	Text:	{
		Text:	Bone position Z -1
		Width:	180
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BONEROTATIONX
	Position:	360	110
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
	KeyName:	LAB_CHB_BONEROTATIONX
	Position:	388	113
	Size:	180	20
	Text:	{
		Text:	Bone rotation X -1
		Width:	180
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BONEROTATIONY
	Position:	360	136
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
	KeyName:	LAB_CHB_BONEROTATIONY
	Position:	388	139
	Size:	180	20
	Text:	{
		Text:	Bone rotation Y -1
		Width:	180
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BONEROTATIONZ
	Position:	360	162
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
	KeyName:	LAB_CHB_BONEROTATIONZ
	Position:	388	165
	Size:	180	20
	Text:	{
		Text:	Bone rotation Z -1
		Width:	180
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BONESCALEX
	Position:	360	188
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
	KeyName:	LAB_CHB_BONESCALEX
	Position:	388	191
	Size:	180	20
	Text:	{
		Text:	Bone scale X -1
		Width:	180
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BONESCALEY
	Position:	360	214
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
	KeyName:	LAB_CHB_BONESCALEY
	Position:	388	217
	Size:	180	20
	Text:	{
		Text:	Bone scale Y -1
		Width:	180
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BONESCALEZ
	Position:	360	240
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
	KeyName:	LAB_CHB_BONESCALEZ
	Position:	388	243
	Size:	180	20
	Text:	{
		Text:	Bone scale Z -1
		Width:	180
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BIN_ASB
	Position:	360	280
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
	KeyName:	LAB_BIN_ASB
	Position:	386	284
	Size:	28	20
	Text:	{
		Text:	asb
		Width:	28
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BIN_SAL
	Position:	414	280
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
	KeyName:	LAB_BIN_SAL
	Position:	440	284
	Size:	28	20
	Text:	{
		Text:	sal
		Width:	28
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BIN_SHP
	Position:	468	280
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
	KeyName:	LAB_BIN_SHP
	Position:	494	284
	Size:	28	20
	Text:	{
		Text:	shp
		Width:	28
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BIN_PAR
	Position:	522	280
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
	KeyName:	LAB_BIN_PAR
	Position:	548	284
	Size:	28	20
	Text:	{
		Text:	par
		Width:	28
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BIN_GRA
	Position:	360	306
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
	KeyName:	LAB_BIN_GRA
	Position:	386	310
	Size:	28	20
	Text:	{
		Text:	gra
		Width:	28
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BIN_ICS
	Position:	414	306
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
	KeyName:	LAB_BIN_ICS
	Position:	440	310
	Size:	28	20
	Text:	{
		Text:	ics
		Width:	28
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BIN_MG
	Position:	468	306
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
	KeyName:	LAB_BIN_MG
	Position:	494	310
	Size:	28	20
	Text:	{
		Text:	mg
		Width:	28
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BIN_STA
	Position:	522	306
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
	KeyName:	LAB_BIN_STA
	Position:	548	310
	Size:	28	20
	Text:	{
		Text:	sta
		Width:	28
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BIN_DIA
	Position:	360	332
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
	KeyName:	LAB_BIN_DIA
	Position:	386	336
	Size:	28	20
	Text:	{
		Text:	dia
		Width:	28
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BIN_DER
	Position:	414	332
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
	KeyName:	LAB_BIN_DER
	Position:	440	336
	Size:	28	20
	Text:	{
		Text:	der
		Width:	28
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BIN_ANO
	Position:	468	332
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
	KeyName:	LAB_BIN_ANO
	Position:	494	336
	Size:	28	20
	Text:	{
		Text:	ano
		Width:	28
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BIN_PRP
	Position:	522	332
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
	KeyName:	LAB_BIN_PRP
	Position:	548	336
	Size:	28	20
	Text:	{
		Text:	prp
		Width:	28
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BIN_SPT
	Position:	360	358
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
	KeyName:	LAB_BIN_SPT
	Position:	386	362
	Size:	28	20
	Text:	{
		Text:	spt
		Width:	28
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BIN_MTR
	Position:	414	358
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
	KeyName:	LAB_BIN_MTR
	Position:	440	362
	Size:	28	20
	Text:	{
		Text:	mtr
		Width:	28
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BIN_CUTSC
	Position:	468	358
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
	KeyName:	LAB_BIN_CUTSC
	Position:	494	362
	Size:	28	20
	Text:	{
		Text:	cutsc
		Width:	28
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BIN_WRD
	Position:	522	358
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
	KeyName:	LAB_BIN_WRD
	Position:	548	362
	Size:	28	20
	Text:	{
		Text:	wrd
		Width:	28
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BIN_STR
	Position:	360	384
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
	KeyName:	LAB_BIN_STR
	Position:	386	388
	Size:	28	20
	Text:	{
		Text:	str
		Width:	28
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BIN_TXT
	Position:	414	384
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
	KeyName:	LAB_BIN_TXT
	Position:	440	388
	Size:	28	20
	Text:	{
		Text:	txt
		Width:	28
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BIN_ANISYS
	Position:	468	384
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
	KeyName:	LAB_BIN_ANISYS
	Position:	494	388
	Size:	28	20
	Text:	{
		Text:	anisys
		Width:	28
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BIN_AMB
	Position:	522	384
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
	KeyName:	LAB_BIN_AMB
	Position:	548	388
	Size:	28	20
	Text:	{
		Text:	amb
		Width:	28
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_IMPORT_PRESET
	Position:	172	412
	Size:	150	20
	Text:	{
		Text:	Import preset
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_BATCHPATH
	Position:	360	412
	Size:	150	20
	Text:	{
		Text:	Batch script
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_RUNBATCH
	Type:	1
	Position:	360	470
	Size:	100	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	100	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	100	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	100	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Run batch
		Trans:	0	4
		Width:	100
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
ComboBox:	{
	KeyName:	COM_IMPORT_PRESET
	Position:	172	432
	Size:	170	112
	Button:	{
		Position:	154	0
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
		Size:	154	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	150	0	16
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
			Width:	148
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
			Size:	154	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	154	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	148
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	154	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	154	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
ComboBox:	{
	KeyName:	COM_BATCHPATH
	Position:	360	432
	Size:	200	112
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
		ListCellNo:	6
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
		List:	{
			Sort:	0
			Member:	{
				BuildData.bat
				PackRelease.bat
			}
		}
	}
}
