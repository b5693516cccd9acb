/* Panel 56: the developer console, written by tools/make-dev-panels.pl. Sprite holder 0
   is its background and the pattern of the profiler's bars, sprite line 0 the pattern of
   the profiler's lines. The code places the tabs' controls and shows each tab's set. */
KeyName:	PNL_CONSOLE
Size:	1650	500
Position:	10	40
WindowDragStyle:	1
DragRegion:	0	0	1600	22
SpriteHolder:	{
	KeyName:	SPR_PROFILER_BACKGROUND
	Position:	0	0
	Size:	1650	500
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1650	0	500
		Scale:	1	1
		Color:	0.08	0.08	0.1
		Transparent:	0.85
	}
}
SpriteLine:	{
	KeyName:	SPL_PROFILER_BASE
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Trans:	0	50
		Trans2:	1000	50
		Color:	0.8	0.8	0.8
	}
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	3
	Size:	300	16
	Text:	{
		Text:	Developer_console
		Width:	300
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	80	9
	Size:	1546	4
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	4
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1542	0	4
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
	Position:	1630	5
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
RadioButton:	{
	KeyName:	RBT_GENERAL
	Type:	1
	GroopIndex:	1
	Position:	7	28
	Size:	96	18
	Button:	{
		Position:	0	0
		Size:	96	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	General
		Trans:	0	1
		Width:	96
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_GRAPHICS
	Type:	1
	GroopIndex:	1
	Position:	105	28
	Size:	96	18
	Button:	{
		Position:	0	0
		Size:	96	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Graphics
		Trans:	0	1
		Width:	96
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_SHIP
	Type:	1
	GroopIndex:	1
	Position:	203	28
	Size:	96	18
	Button:	{
		Position:	0	0
		Size:	96	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Weather
		Trans:	0	1
		Width:	96
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_PLAYER
	Type:	1
	GroopIndex:	1
	Position:	301	28
	Size:	96	18
	Button:	{
		Position:	0	0
		Size:	96	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Player
		Trans:	0	1
		Width:	96
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_SOUND
	Type:	1
	GroopIndex:	1
	Position:	399	28
	Size:	96	18
	Button:	{
		Position:	0	0
		Size:	96	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Sound
		Trans:	0	1
		Width:	96
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_HUMAN
	Type:	1
	GroopIndex:	1
	Position:	497	28
	Size:	96	18
	Button:	{
		Position:	0	0
		Size:	96	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Villagers
		Trans:	0	1
		Width:	96
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_TRIGGER
	Type:	1
	GroopIndex:	1
	Position:	595	28
	Size:	96	18
	Button:	{
		Position:	0	0
		Size:	96	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Trigger
		Trans:	0	1
		Width:	96
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_SCRIPTS
	Type:	1
	GroopIndex:	1
	Position:	693	28
	Size:	96	18
	Button:	{
		Position:	0	0
		Size:	96	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Scripts
		Trans:	0	1
		Width:	96
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_FOLIAGE
	Type:	1
	GroopIndex:	1
	Position:	791	28
	Size:	96	18
	Button:	{
		Position:	0	0
		Size:	96	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Foliage
		Trans:	0	1
		Width:	96
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_MAP
	Type:	1
	GroopIndex:	1
	Position:	889	28
	Size:	96	18
	Button:	{
		Position:	0	0
		Size:	96	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Map
		Trans:	0	1
		Width:	96
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_RESOURCES
	Type:	1
	GroopIndex:	1
	Position:	987	28
	Size:	96	18
	Button:	{
		Position:	0	0
		Size:	96	18
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	18
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Text:	Resources
		Trans:	0	1
		Width:	96
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_HINT1
	Position:	211	476
	Size:	700	16
	Text:	{
		Text:	Ctrl+Left/Right:_tabs___Ctrl+F2:_freeze_animations___Ctrl+T:_log_slow_phases
		Width:	700
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_VIEWMODES
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	7	475
	Size:	94	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	94	0	18
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	94	0	18
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	View_modes
		Trans:	0	2
		Width:	94
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_SHADERRELOAD
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	105	475
	Size:	94	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	94	0	18
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	94	0	18
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Reload_shaders
		Trans:	0	2
		Width:	94
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_DESC1
	Position:	7	48
	Size:	1330	16
	Text:	{
		Text:	_
		Width:	1330
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_DESC2
	Position:	7	68
	Size:	1330	16
	Text:	{
		Text:	_
		Width:	1330
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_DESC3
	Position:	7	88
	Size:	1330	16
	Text:	{
		Text:	_
		Width:	1330
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_DESC4
	Position:	7	108
	Size:	1330	16
	Text:	{
		Text:	_
		Width:	1330
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_DESC5
	Position:	7	128
	Size:	1330	16
	Text:	{
		Text:	_
		Width:	1330
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_DESC6
	Position:	7	148
	Size:	1330	16
	Text:	{
		Text:	_
		Width:	1330
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_DESC7
	Position:	7	168
	Size:	1330	16
	Text:	{
		Text:	_
		Width:	1330
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_DESC8
	Position:	7	188
	Size:	1330	16
	Text:	{
		Text:	_
		Width:	1330
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_DESC9
	Position:	7	208
	Size:	1330	16
	Text:	{
		Text:	_
		Width:	1330
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_DESC10
	Position:	7	228
	Size:	1330	16
	Text:	{
		Text:	_
		Width:	1330
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_DESC11
	Position:	7	248
	Size:	1330	16
	Text:	{
		Text:	_
		Width:	1330
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_DESC12
	Position:	7	268
	Size:	1330	16
	Text:	{
		Text:	_
		Width:	1330
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_DESC13
	Position:	7	288
	Size:	1330	16
	Text:	{
		Text:	_
		Width:	1330
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_DESC14
	Position:	7	308
	Size:	1330	16
	Text:	{
		Text:	_
		Width:	1330
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_HINT_GRAPHICS
	Position:	7	330
	Size:	900	16
	Text:	{
		Text:	Numpad_-/+:_near_plane___Numpad_/_and_*:_far_plane_(right_Ctrl:_finer)___right_Ctrl+Backspace:_environment
		Width:	900
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_LIST1_CAPT
	Position:	1349	52
	Size:	200	16
	Text:	{
		Text:	List
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_LIST2_CAPT
	Position:	1382	273
	Size:	200	16
	Text:	{
		Text:	List
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
ListBox:	{
	KeyName:	LSB_LISTLIST
	Position:	1349	72
	Size:	290	192
	ListCellNo:	12
	ListCellOffset:	16
	ListCell:	{
		Size:	290	16
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	290	0	15
			Scale:	1	1
			Color:	0.16	0.14	0.12
		}
		Text:	{
			Text:	-
			Trans:	3	0
			Width:	270
			Font:	0
			Color:	1	0.95	0.85	1
		}
	}
	ListCell:	{
		Sort:	ROLLOVER
		Size:	290	16
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	290	0	15
			Scale:	1	1
			Color:	0.24	0.20	0.15
		}
	}
	ListCell:	{
		Sort:	SELECT
		Size:	290	16
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	290	0	15
			Scale:	1	1
			Color:	0.45	0.33	0.16
		}
	}
}
ListBox:	{
	KeyName:	LSB_ADITIONALLIST
	Position:	1383	293
	Size:	200	128
	ListCellNo:	8
	ListCellOffset:	16
	ListCell:	{
		Size:	200	16
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	200	0	15
			Scale:	1	1
			Color:	0.16	0.14	0.12
		}
		Text:	{
			Text:	-
			Trans:	3	0
			Width:	180
			Font:	0
			Color:	1	0.95	0.85	1
		}
	}
	ListCell:	{
		Sort:	ROLLOVER
		Size:	200	16
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	200	0	15
			Scale:	1	1
			Color:	0.24	0.20	0.15
		}
	}
	ListCell:	{
		Sort:	SELECT
		Size:	200	16
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	200	0	15
			Scale:	1	1
			Color:	0.45	0.33	0.16
		}
	}
}
ListBox:	{
	KeyName:	LSB_UPDATE_LIST
	Position:	225	73
	Size:	260	128
	ListCellNo:	8
	ListCellOffset:	16
	ListCell:	{
		Size:	260	16
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	260	0	15
			Scale:	1	1
			Color:	0.16	0.14	0.12
		}
		Text:	{
			Text:	-
			Trans:	3	0
			Width:	240
			Font:	0
			Color:	1	0.95	0.85	1
		}
	}
	ListCell:	{
		Sort:	ROLLOVER
		Size:	260	16
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	260	0	15
			Scale:	1	1
			Color:	0.24	0.20	0.15
		}
	}
	ListCell:	{
		Sort:	SELECT
		Size:	260	16
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	260	0	15
			Scale:	1	1
			Color:	0.45	0.33	0.16
		}
	}
}
Label:	{
	KeyName:	LAB_CAPT1
	Position:	15	218
	Size:	70	16
	Text:	{
		Text:	_
		Width:	70
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPT2
	Position:	15	232
	Size:	70	16
	Text:	{
		Text:	_
		Width:	70
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPT3
	Position:	15	246
	Size:	70	16
	Text:	{
		Text:	_
		Width:	70
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPT4
	Position:	15	260
	Size:	70	16
	Text:	{
		Text:	_
		Width:	70
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPT5
	Position:	15	274
	Size:	70	16
	Text:	{
		Text:	_
		Width:	70
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPT6
	Position:	15	288
	Size:	70	16
	Text:	{
		Text:	_
		Width:	70
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPT7
	Position:	15	302
	Size:	70	16
	Text:	{
		Text:	_
		Width:	70
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPT8
	Position:	15	316
	Size:	70	16
	Text:	{
		Text:	_
		Width:	70
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPT9
	Position:	15	330
	Size:	70	16
	Text:	{
		Text:	_
		Width:	70
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_CAPT10
	Position:	15	344
	Size:	70	16
	Text:	{
		Text:	_
		Width:	70
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_GAMA
	Type:	1
	Position:	90	204
	Size:	100	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	16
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
		Text:	0
		Trans:	3	0
		Width:	94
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
Label:	{
	KeyName:	LAB_HUMAN_A
	Position:	15	224
	Size:	70	16
	Text:	{
		Text:	Adults
		Width:	70
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_HUMAN_B
	Position:	15	244
	Size:	70	16
	Text:	{
		Text:	Youths
		Width:	70
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_HUMAN_C
	Position:	15	264
	Size:	70	16
	Text:	{
		Text:	Children
		Width:	70
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_HUMAN_A
	Type:	1
	Position:	90	224
	Size:	100	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	16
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
		Text:	0
		Trans:	3	0
		Width:	94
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
EditBox:	{
	KeyName:	EDB_HUMAN_B
	Type:	1
	Position:	90	244
	Size:	100	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	16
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
		Text:	0
		Trans:	3	0
		Width:	94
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
EditBox:	{
	KeyName:	EDB_HUMAN_C
	Type:	1
	Position:	90	264
	Size:	100	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	16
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
		Text:	0
		Trans:	3	0
		Width:	94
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
EditBox:	{
	KeyName:	EDB_UPDATE
	Type:	1
	Position:	500	204
	Size:	100	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	96	0	16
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
		Text:	0
		Trans:	3	0
		Width:	94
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
CheckBox:	{
	KeyName:	CHB_REND_TREES
	Position:	7	375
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
		Text:	Trees
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_DRAW_FOLIAGE
	Position:	107	375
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
		Text:	Foliage
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_REND_WOODPLANT
	Position:	205	375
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
		Text:	Forest_plants
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_REND_SCENERY
	Position:	305	375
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
		Text:	Scenery
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_REND_BUILDINGS
	Position:	405	375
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
		Text:	Buildings
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_TRIGGER
	Position:	505	375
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
		Text:	Triggers
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_STRUCT_HIT
	Position:	605	375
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
		Text:	Hit_meshes
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SHOWDRAWSTATS
	Position:	705	375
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
		Text:	Draw_stats
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_CHECKERPATHLINE
	Position:	805	375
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
		Text:	Path_lines
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SHOWHUMANPATH
	Position:	905	375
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
		Text:	Villager_paths
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SHOWNAVMESH
	Position:	1005	375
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
		Text:	Nav_mesh
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_LOG_TAXES
	Position:	7	395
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
		Text:	Log_taxes
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_LOG_STOCK_CHANGES
	Position:	107	395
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
		Text:	Log_stock
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SEASON_CHANGES
	Position:	205	395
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
		Text:	Seasons
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_BUILD_EVERYWHERE
	Position:	305	395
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
		Text:	Build_anywhere
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_TREE_GROWTH
	Position:	405	395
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
		Text:	Tree_growth
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_STOCK_UNLIMITED
	Position:	505	395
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
		Text:	Unlimited_stock
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_CS_STATS
	Position:	605	395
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
		Text:	Cutscene_stats
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_NO_MONTH
	Position:	705	395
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
		Text:	No_month
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_DEBUG_SPEED
	Position:	805	395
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
		Text:	Fifth_speed
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_ANIMAL_LAYER_LINE
	Position:	905	395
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
		Text:	Lair_lines
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_FAST_RESEARCH
	Position:	107	435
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
		Text:	Fast_research
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_DRAW_PHYSICS
	Position:	205	435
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
		Text:	No_overlay
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_DRAW_SSAO
	Position:	944	455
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
		Text:	AO
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_DRAW_SHADOWS
	Position:	1004	455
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
		Text:	Shadows
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_ASTEROIDCOL
	Position:	225	204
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
		Text:	Unlocked
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SUNGLOW
	Position:	1100	455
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
	KeyName:	CHB_SUNRAY
	Position:	1160	455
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
		Text:	Sun_rays
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_CHECKERFORMATIONLINE
	Position:	1100	435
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
		Text:	Formation
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_CHECKERPATHLINESELECTED
	Position:	1160	435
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
		Text:	Selected_path
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_CHECKERAUTOPILOT
	Position:	1220	435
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
		Text:	Autopilot
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_CHECKERSHIPPATHLINE
	Position:	1280	435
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
		Text:	Ship_path
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_COLISIONMESH
	Position:	1340	435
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
		Text:	Collision
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_VIEWSPHERESHIP
	Position:	1400	435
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
		Text:	View_sphere
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_VIEWHITSHIP
	Position:	1460	435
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
		Text:	Hit_ship
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_ANOMALY_MARKER
	Position:	1520	435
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
		Text:	Anomaly
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SHOW_SHIP_STATS
	Position:	1100	415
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
		Text:	Ship_stats
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SHOW_GUARDS
	Position:	1160	415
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
		Text:	Guards
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_CHECKER1
	Position:	1220	415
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
		Text:	Checker_1
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_CHECKER2
	Position:	1280	415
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
		Text:	Post_effects
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_CHECKER3
	Position:	1340	415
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
		Text:	AO_active
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SCRIPTGLOBALVAR_INT
	Position:	7	52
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
		Text:	Int
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SCRIPTGLOBALVAR_FLOAT
	Position:	97	52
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
		Text:	Float
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SCRIPTGLOBALVARSTR
	Position:	187	52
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
		Text:	String
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SCRIPTGLOBALVAR_BOOL
	Position:	277	52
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
		Text:	Bool
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SCRIPTGLOBALVARFLO3
	Position:	367	52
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
		Text:	Float3
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_SCRIPT_SCRIPT_GLVAR
	Position:	457	52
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
		Text:	Variables
		Trans:	20	0
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_LOGSCRIPTGLOBALVAR
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	560	50
	Size:	120	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	120	0	18
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	120	0	18
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Log_to_file
		Trans:	0	2
		Width:	120
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
ListBox:	{
	KeyName:	LBX_SCRIPTVAR
	Position:	7	74
	Size:	900	288
	ListCellNo:	18
	ListCellOffset:	16
	ListCell:	{
		Size:	900	16
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	900	0	15
			Scale:	1	1
			Color:	0.16	0.14	0.12
		}
		Text:	{
			Text:	-
			Trans:	3	0
			Width:	880
			Font:	0
			Color:	1	0.95	0.85	1
		}
	}
	ListCell:	{
		Sort:	ROLLOVER
		Size:	900	16
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	900	0	15
			Scale:	1	1
			Color:	0.24	0.20	0.15
		}
	}
	ListCell:	{
		Sort:	SELECT
		Size:	900	16
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	900	0	15
			Scale:	1	1
			Color:	0.45	0.33	0.16
		}
	}
}
EditBox:	{
	KeyName:	EDB_CONSOLE
	Type:	1
	Position:	1100	300
	Size:	200	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	196	0	16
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
		Width:	194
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
Button:	{
	KeyName:	BTN_OK
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1310	300
	Size:	40	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	40	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	40	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	OK
		Trans:	0	2
		Width:	40
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_GAMASLIDE
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1100	320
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
Button:	{
	KeyName:	BTN_LEVELINMINCOLOR
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1120	320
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
Button:	{
	KeyName:	BTN_LEVELINMAXCOLOR
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1140	320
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
Button:	{
	KeyName:	BTN_LEVELOUTMINCOLOR
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1160	320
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
Button:	{
	KeyName:	BTN_LEVELOUTMAXCOLOR
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1180	320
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
Button:	{
	KeyName:	BTN_SSAOPAR1
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1200	320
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
Button:	{
	KeyName:	BTN_SSAOPAR2
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1220	320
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
Button:	{
	KeyName:	BTN_POWERSLIDE
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1240	320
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
Button:	{
	KeyName:	BTN_MDLAMBIENTSLIDE
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1260	320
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
	KeyName:	EDB_LEVELINMAXCOLOR
	Type:	1
	Position:	1100	340
	Size:	60	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	16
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
		Text:	1.0000
		Trans:	3	0
		Width:	54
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
EditBox:	{
	KeyName:	EDB_LEVELOUTMINCOLOR
	Type:	1
	Position:	1170	340
	Size:	60	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	54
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
EditBox:	{
	KeyName:	EDB_LEVELOUTMAXCOLOR
	Type:	1
	Position:	1240	340
	Size:	60	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	16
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
		Text:	1.0000
		Trans:	3	0
		Width:	54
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
EditBox:	{
	KeyName:	EDB_SSAOPAR1
	Type:	1
	Position:	1310	340
	Size:	60	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	16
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
		Text:	1.0000
		Trans:	3	0
		Width:	54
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
EditBox:	{
	KeyName:	EDB_SSAOPAR2
	Type:	1
	Position:	1380	340
	Size:	60	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	16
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
		Text:	1.0000
		Trans:	3	0
		Width:	54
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
EditBox:	{
	KeyName:	EDB_POWER
	Type:	1
	Position:	1450	340
	Size:	60	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	16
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
		Text:	1.0000
		Trans:	3	0
		Width:	54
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
EditBox:	{
	KeyName:	EDB_MDLAMBIENT
	Type:	1
	Position:	1520	340
	Size:	60	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	16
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
		Text:	0.0400
		Trans:	3	0
		Width:	54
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
ScrollBar:	{
	KeyName:	SCR_DTIME
	Position:	43	270
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	12
	SliderPositionMin:	0
	SliderPositionMax:	100
	Button:	{
		Size:	12	12
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	12	0	12
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
	}
	Button:	{
		Size:	12	12
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	12	0	12
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
	}
	Button:	{
		Size:	12	12
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	12	0	12
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
	}
}
ScrollBar:	{
	KeyName:	SCR_TIMELOG_POSITION
	Position:	300	270
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	12
	SliderPositionMin:	0
	SliderPositionMax:	100
	Button:	{
		Size:	12	12
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	12	0	12
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
	}
	Button:	{
		Size:	12	12
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	12	0	12
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
	}
	Button:	{
		Size:	12	12
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	12	0	12
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
	}
}
Button:	{
	KeyName:	BTN_PLAYRSHIELD
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1100	360
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_TARGETSHIELD
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1155	360
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_TARGETHULL
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1210	360
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ADDTROOPERS
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1265	360
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ADDEXP
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1320	360
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CLEAR_STARCHART_FOW
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1375	360
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_FOLLOW
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1430	360
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_TELEPORT
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1485	360
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_NEBULAFOGPOWCAP
	Position:	1100	380
	Size:	60	16
	Text:	{
		Text:	Fog_power
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_NEBULAFOGPOW
	Type:	1
	Position:	1160	380
	Size:	60	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	16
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
		Text:	1.0000
		Trans:	3	0
		Width:	54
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
Label:	{
	KeyName:	LAB_NEBULAFOGDENSCAP
	Position:	1230	380
	Size:	60	16
	Text:	{
		Text:	Density
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_NEBULAFOGDENS
	Type:	1
	Position:	1290	380
	Size:	60	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	56	0	16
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
		Text:	1.0000
		Trans:	3	0
		Width:	54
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
Label:	{
	KeyName:	LAB_NEBULAFOGCOLCAP
	Position:	1360	380
	Size:	60	16
	Text:	{
		Text:	Colour
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_NEBULAFOGCOL
	Type:	1
	Position:	1420	380
	Size:	120	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	116	0	16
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
		Text:	1.0000, 1.0000, 1.0000
		Trans:	3	0
		Width:	114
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
Button:	{
	KeyName:	BTN_ONEFRAMEUPDATE
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1100	400
	Size:	80	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	80	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	80	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	One_frame
		Trans:	0	2
		Width:	80
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ATRP_RELOAD
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1190	400
	Size:	80	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	80	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	80	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Reload_panel
		Trans:	0	2
		Width:	80
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_ATRP_PANELPATH
	Type:	1
	Position:	1280	400
	Size:	200	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	196	0	16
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
		Width:	194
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
Label:	{
	KeyName:	LAB_HULL_MODULE
	Position:	10	350
	Size:	150	16
	Text:	{
		Text:	Hull
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_ENGINE_MODULE
	Position:	210	350
	Size:	150	16
	Text:	{
		Text:	Engine
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_WING_MODULE
	Position:	410	350
	Size:	150	16
	Text:	{
		Text:	Wing
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
ComboBox:	{
	KeyName:	COM_HULL_MODULE
	Position:	10	370
	Size:	150	112
	Button:	{
		Position:	134	0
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
		Size:	134	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	130	0	16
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
			Width:	128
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
			Size:	134	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	134	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	128
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	134	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	134	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
ComboBox:	{
	KeyName:	COM_ENGINE_MODULE
	Position:	210	370
	Size:	150	112
	Button:	{
		Position:	134	0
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
		Size:	134	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	130	0	16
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
			Width:	128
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
			Size:	134	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	134	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	128
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	134	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	134	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
ComboBox:	{
	KeyName:	COM_WING_MODULE
	Position:	410	370
	Size:	150	112
	Button:	{
		Position:	134	0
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
		Size:	134	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	130	0	16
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
			Width:	128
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
			Size:	134	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	134	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	128
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	134	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	134	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
TextBox:	{
	KeyName:	TXB_PRINTBOX
	Position:	1100	60
	Size:	240	200
	Text:	{
		Text:	-
		Font:	0
		Width:	240
		Spacing:	16
	}
	ScrollBar:	{
		Horizontal:	0
		SliderWidth:	12
		Size:	12	200
		Button:	{
			Size:	12	12
		}
		Button:	{
			Size:	12	12
		}
		Button:	{
			Size:	12	12
		}
	}
}
SpriteHolder:	{
	KeyName:	SPR_CSL_V00
	Position:	5	48
	Size:	2	300
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	300
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
}
SpriteHolder:	{
	KeyName:	SPR_CSL_V01
	Position:	450	48
	Size:	2	300
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	300
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
}
SpriteHolder:	{
	KeyName:	SPR_CSL_V02
	Position:	900	48
	Size:	2	300
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	300
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
}
SpriteHolder:	{
	KeyName:	SPR_CSL_V10
	Position:	1340	48
	Size:	2	300
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	300
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
}
SpriteHolder:	{
	KeyName:	SPR_CSL_H
	Position:	5	348
	Size:	1337	2
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1337	0	2
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
}
Label:	{
	KeyName:	LAB_SCM_MUSIC
	Position:	12	52
	Size:	200	16
	Text:	{
		Text:	Music
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SCV_VOICE
	Position:	12	132
	Size:	200	16
	Text:	{
		Text:	Voice
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
ComboBox:	{
	KeyName:	COM_SCM_KN0
	Position:	12	72
	Size:	260	112
	Button:	{
		Position:	244	0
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
		Size:	244	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	240	0	16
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
			Width:	238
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
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	238
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
Button:	{
	KeyName:	BTN_SCM_PLAY0
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	280	72
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Play
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
ComboBox:	{
	KeyName:	COM_SCV_KN0
	Position:	12	152
	Size:	260	112
	Button:	{
		Position:	244	0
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
		Size:	244	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	240	0	16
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
			Width:	238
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
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	238
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
Button:	{
	KeyName:	BTN_SCV_PLAY0
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	280	152
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Play
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
ComboBox:	{
	KeyName:	COM_SCM_KN1
	Position:	12	90
	Size:	260	112
	Button:	{
		Position:	244	0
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
		Size:	244	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	240	0	16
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
			Width:	238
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
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	238
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
Button:	{
	KeyName:	BTN_SCM_PLAY1
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	280	90
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Play
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
ComboBox:	{
	KeyName:	COM_SCV_KN1
	Position:	12	170
	Size:	260	112
	Button:	{
		Position:	244	0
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
		Size:	244	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	240	0	16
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
			Width:	238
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
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	238
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
Button:	{
	KeyName:	BTN_SCV_PLAY1
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	280	170
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Play
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
ComboBox:	{
	KeyName:	COM_SCM_KN2
	Position:	12	108
	Size:	260	112
	Button:	{
		Position:	244	0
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
		Size:	244	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	240	0	16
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
			Width:	238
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
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	238
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
Button:	{
	KeyName:	BTN_SCM_PLAY2
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	280	108
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Play
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
ComboBox:	{
	KeyName:	COM_SCV_KN2
	Position:	12	188
	Size:	260	112
	Button:	{
		Position:	244	0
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
		Size:	244	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	240	0	16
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
			Width:	238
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
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	238
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
Button:	{
	KeyName:	BTN_SCV_PLAY2
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	280	188
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Play
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SCGUI_GUISFX
	Position:	12	212
	Size:	200	16
	Text:	{
		Text:	GUI_sounds
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SCGUI_CLICK
	Position:	12	230
	Size:	60	16
	Text:	{
		Text:	Click
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SCGUI_ROLL
	Position:	12	266
	Size:	60	16
	Text:	{
		Text:	Rollover
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
ComboBox:	{
	KeyName:	COM_SCGUI_CLICK0
	Position:	80	230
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
	KeyName:	COM_SCGUI_ROLL0
	Position:	80	266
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
Button:	{
	KeyName:	BTN_SCGUI_TEST0
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	80	300
	Size:	170	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	170	0	18
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	170	0	18
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Test_0
		Trans:	0	2
		Width:	170
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
ComboBox:	{
	KeyName:	COM_SCGUI_CLICK1
	Position:	260	230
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
	KeyName:	COM_SCGUI_ROLL1
	Position:	260	266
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
Button:	{
	KeyName:	BTN_SCGUI_TEST1
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	260	300
	Size:	170	18
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	170	0	18
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	170	0	18
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Test_1
		Trans:	0	2
		Width:	170
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SCVOL_VOLUME
	Position:	460	52
	Size:	200	16
	Text:	{
		Text:	Volumes
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SCVOL_MUSIC
	Position:	460	72
	Size:	60	16
	Text:	{
		Text:	Music
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLD_SCVOL_MUSIC
	Position:	530	74
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	100
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
	KeyName:	LAB_SCVOL_VO
	Position:	460	92
	Size:	60	16
	Text:	{
		Text:	Voice
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLD_SCVOL_VO
	Position:	530	94
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	100
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
	KeyName:	LAB_SCVOL_GUI
	Position:	460	112
	Size:	60	16
	Text:	{
		Text:	GUI
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLD_SCVOL_GUI
	Position:	530	114
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	100
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
	KeyName:	LAB_SCVOL_3D
	Position:	460	132
	Size:	60	16
	Text:	{
		Text:	Effects
		Width:	60
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Slider:	{
	KeyName:	SLD_SCVOL_3D
	Position:	530	134
	Size:	200	12
	Horizontal:	1
	SliderGraphicWidth:	200
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	100
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	12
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
	KeyName:	LAB_SC3D_3D
	Position:	460	160
	Size:	200	16
	Text:	{
		Text:	3D_sounds
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
ComboBox:	{
	KeyName:	COM_SC3D_KN0
	Position:	460	180
	Size:	260	112
	Button:	{
		Position:	244	0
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
		Size:	244	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	240	0	16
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
			Width:	238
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
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	238
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
Button:	{
	KeyName:	BTN_SC3D_PLAY0
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	728	180
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Play
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SC3D_POS0
	Position:	460	198
	Size:	30	16
	Text:	{
		Text:	Pos
		Width:	30
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_SC3D_POS0
	Position:	490	198
	Size:	154	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
EditBox:	{
	KeyName:	EDB_SC3D_POS0
	Type:	1
	Position:	492	198
	Size:	150	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	146	0	16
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
		Text:	0.0000, 0.0000, 0.0000
		Trans:	3	0
		Width:	144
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
Label:	{
	KeyName:	LAB_SC3D_MINRNG0
	Position:	620	198
	Size:	30	16
	Text:	{
		Text:	Min
		Width:	30
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_SC3D_MINRNG0
	Position:	650	198
	Size:	74	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	70	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
EditBox:	{
	KeyName:	EDB_SC3D_MINRNG0
	Type:	1
	Position:	652	198
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_SC3D_MAXRNG0
	Position:	700	198
	Size:	30	16
	Text:	{
		Text:	Max
		Width:	30
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_SC3D_MAXRNG0
	Position:	730	198
	Size:	74	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	70	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
EditBox:	{
	KeyName:	EDB_SC3D_MAXRNG0
	Type:	1
	Position:	732	198
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	64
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
ComboBox:	{
	KeyName:	COM_SC3D_KN1
	Position:	460	236
	Size:	260	112
	Button:	{
		Position:	244	0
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
		Size:	244	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	240	0	16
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
			Width:	238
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
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	238
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
Button:	{
	KeyName:	BTN_SC3D_PLAY1
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	728	236
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Play
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SC3D_POS1
	Position:	460	254
	Size:	30	16
	Text:	{
		Text:	Pos
		Width:	30
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_SC3D_POS1
	Position:	490	254
	Size:	154	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
EditBox:	{
	KeyName:	EDB_SC3D_POS1
	Type:	1
	Position:	492	254
	Size:	150	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	146	0	16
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
		Text:	0.0000, 0.0000, 0.0000
		Trans:	3	0
		Width:	144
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
Label:	{
	KeyName:	LAB_SC3D_MINRNG1
	Position:	620	254
	Size:	30	16
	Text:	{
		Text:	Min
		Width:	30
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_SC3D_MINRNG1
	Position:	650	254
	Size:	74	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	70	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
EditBox:	{
	KeyName:	EDB_SC3D_MINRNG1
	Type:	1
	Position:	652	254
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_SC3D_MAXRNG1
	Position:	700	254
	Size:	30	16
	Text:	{
		Text:	Max
		Width:	30
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_SC3D_MAXRNG1
	Position:	730	254
	Size:	74	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	70	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
EditBox:	{
	KeyName:	EDB_SC3D_MAXRNG1
	Type:	1
	Position:	732	254
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	64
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
ComboBox:	{
	KeyName:	COM_SC3D_KN2
	Position:	460	292
	Size:	260	112
	Button:	{
		Position:	244	0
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
		Size:	244	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	240	0	16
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
			Width:	238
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
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	238
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
Button:	{
	KeyName:	BTN_SC3D_PLAY2
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	728	292
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Play
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SC3D_POS2
	Position:	460	310
	Size:	30	16
	Text:	{
		Text:	Pos
		Width:	30
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_SC3D_POS2
	Position:	490	310
	Size:	154	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
EditBox:	{
	KeyName:	EDB_SC3D_POS2
	Type:	1
	Position:	492	310
	Size:	150	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	146	0	16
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
		Text:	0.0000, 0.0000, 0.0000
		Trans:	3	0
		Width:	144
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
Label:	{
	KeyName:	LAB_SC3D_MINRNG2
	Position:	620	310
	Size:	30	16
	Text:	{
		Text:	Min
		Width:	30
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_SC3D_MINRNG2
	Position:	650	310
	Size:	74	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	70	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
EditBox:	{
	KeyName:	EDB_SC3D_MINRNG2
	Type:	1
	Position:	652	310
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_SC3D_MAXRNG2
	Position:	700	310
	Size:	30	16
	Text:	{
		Text:	Max
		Width:	30
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_SC3D_MAXRNG2
	Position:	730	310
	Size:	74	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	70	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
EditBox:	{
	KeyName:	EDB_SC3D_MAXRNG2
	Type:	1
	Position:	732	310
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_SCA_3D
	Position:	910	52
	Size:	200	16
	Text:	{
		Text:	Ambient_sounds
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
ComboBox:	{
	KeyName:	COM_SCA_KN0
	Position:	910	72
	Size:	260	112
	Button:	{
		Position:	244	0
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
		Size:	244	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	240	0	16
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
			Width:	238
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
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	238
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
Button:	{
	KeyName:	BTN_SCA_PLAY0
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1178	72
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Play
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_SCA_STOP0
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1232	72
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Stop
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SCA_POS0
	Position:	910	90
	Size:	30	16
	Text:	{
		Text:	Pos
		Width:	30
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_SCA_POS0
	Position:	940	90
	Size:	154	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
EditBox:	{
	KeyName:	EDB_SCA_POS0
	Type:	1
	Position:	942	90
	Size:	150	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	146	0	16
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
		Text:	0.0000, 0.0000, 0.0000
		Trans:	3	0
		Width:	144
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
Label:	{
	KeyName:	LAB_SCA_MINRNG0
	Position:	1070	90
	Size:	30	16
	Text:	{
		Text:	Min
		Width:	30
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_SCA_MINRNG0
	Position:	1100	90
	Size:	74	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	70	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
EditBox:	{
	KeyName:	EDB_SCA_MINRNG0
	Type:	1
	Position:	1102	90
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_SCA_MAXRNG0
	Position:	1150	90
	Size:	30	16
	Text:	{
		Text:	Max
		Width:	30
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_SCA_MAXRNG0
	Position:	1180	90
	Size:	74	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	70	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
EditBox:	{
	KeyName:	EDB_SCA_MAXRNG0
	Type:	1
	Position:	1182	90
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	64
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
ComboBox:	{
	KeyName:	COM_SCA_KN1
	Position:	910	128
	Size:	260	112
	Button:	{
		Position:	244	0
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
		Size:	244	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	240	0	16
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
			Width:	238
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
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	238
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
Button:	{
	KeyName:	BTN_SCA_PLAY1
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1178	128
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Play
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_SCA_STOP1
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1232	128
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Stop
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SCA_POS1
	Position:	910	146
	Size:	30	16
	Text:	{
		Text:	Pos
		Width:	30
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_SCA_POS1
	Position:	940	146
	Size:	154	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
EditBox:	{
	KeyName:	EDB_SCA_POS1
	Type:	1
	Position:	942	146
	Size:	150	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	146	0	16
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
		Text:	0.0000, 0.0000, 0.0000
		Trans:	3	0
		Width:	144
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
Label:	{
	KeyName:	LAB_SCA_MINRNG1
	Position:	1070	146
	Size:	30	16
	Text:	{
		Text:	Min
		Width:	30
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_SCA_MINRNG1
	Position:	1100	146
	Size:	74	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	70	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
EditBox:	{
	KeyName:	EDB_SCA_MINRNG1
	Type:	1
	Position:	1102	146
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_SCA_MAXRNG1
	Position:	1150	146
	Size:	30	16
	Text:	{
		Text:	Max
		Width:	30
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_SCA_MAXRNG1
	Position:	1180	146
	Size:	74	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	70	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
EditBox:	{
	KeyName:	EDB_SCA_MAXRNG1
	Type:	1
	Position:	1182	146
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	64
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
ComboBox:	{
	KeyName:	COM_SCA_KN2
	Position:	910	184
	Size:	260	112
	Button:	{
		Position:	244	0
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
		Size:	244	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	240	0	16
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
			Width:	238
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
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	238
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	244	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	244	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
Button:	{
	KeyName:	BTN_SCA_PLAY2
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1178	184
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Play
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_SCA_STOP2
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	1232	184
	Size:	50	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	50	0	16
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
	Text:	{
		Text:	Stop
		Trans:	0	2
		Width:	50
		Align:	taCenter
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_SCA_POS2
	Position:	910	202
	Size:	30	16
	Text:	{
		Text:	Pos
		Width:	30
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_SCA_POS2
	Position:	940	202
	Size:	154	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
EditBox:	{
	KeyName:	EDB_SCA_POS2
	Type:	1
	Position:	942	202
	Size:	150	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	146	0	16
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
		Text:	0.0000, 0.0000, 0.0000
		Trans:	3	0
		Width:	144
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
Label:	{
	KeyName:	LAB_SCA_MINRNG2
	Position:	1070	202
	Size:	30	16
	Text:	{
		Text:	Min
		Width:	30
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_SCA_MINRNG2
	Position:	1100	202
	Size:	74	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	70	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
EditBox:	{
	KeyName:	EDB_SCA_MINRNG2
	Type:	1
	Position:	1102	202
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	64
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
Label:	{
	KeyName:	LAB_SCA_MAXRNG2
	Position:	1150	202
	Size:	30	16
	Text:	{
		Text:	Max
		Width:	30
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_SCA_MAXRNG2
	Position:	1180	202
	Size:	74	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	70	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
EditBox:	{
	KeyName:	EDB_SCA_MAXRNG2
	Type:	1
	Position:	1182	202
	Size:	70	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	66	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	64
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
SpriteHolder:	{
	KeyName:	SPR_SCH_VLEFT
	Position:	1070	50
	Size:	2	200
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	200
		Scale:	1	1
		Color:	0.55	0.40	0.18
	}
}
Label:	{
	KeyName:	LAB_SCH_CAP
	Position:	1075	53
	Size:	200	16
	Text:	{
		Text:	Camera_spline
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_SCH_HEADPOS
	Position:	1075	72
	Size:	180	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	176	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
Label:	{
	KeyName:	LAB_SCH_HEADPOS
	Position:	1077	72
	Size:	90	16
	Text:	{
		Text:	HEADPOS
		Width:	90
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_SCH_HEADPOS
	Type:	1
	Position:	1168	72
	Size:	80	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	76	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	74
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
Sprite3x1Holder:	{
	KeyName:	S31_SCH_HEADROT
	Position:	1075	90
	Size:	180	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	176	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
Label:	{
	KeyName:	LAB_SCH_HEADROT
	Position:	1077	90
	Size:	90	16
	Text:	{
		Text:	HEADROT
		Width:	90
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_SCH_HEADROT
	Type:	1
	Position:	1168	90
	Size:	80	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	76	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	74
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
Sprite3x1Holder:	{
	KeyName:	S31_SCH_TAILLEN
	Position:	1075	108
	Size:	180	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	176	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
Label:	{
	KeyName:	LAB_SCH_TAILLEN
	Position:	1077	108
	Size:	90	16
	Text:	{
		Text:	TAILLEN
		Width:	90
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_SCH_TAILLEN
	Type:	1
	Position:	1168	108
	Size:	80	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	76	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	74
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
Sprite3x1Holder:	{
	KeyName:	S31_SCH_TAILROT
	Position:	1075	126
	Size:	180	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	176	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
Label:	{
	KeyName:	LAB_SCH_TAILROT
	Position:	1077	126
	Size:	90	16
	Text:	{
		Text:	TAILROT
		Width:	90
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_SCH_TAILROT
	Type:	1
	Position:	1168	126
	Size:	80	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	76	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	74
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
Sprite3x1Holder:	{
	KeyName:	S31_SCH_LAGSPD
	Position:	1075	144
	Size:	180	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	176	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
Label:	{
	KeyName:	LAB_SCH_LAGSPD
	Position:	1077	144
	Size:	90	16
	Text:	{
		Text:	LAGSPD
		Width:	90
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_SCH_LAGSPD
	Type:	1
	Position:	1168	144
	Size:	80	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	76	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	74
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
Sprite3x1Holder:	{
	KeyName:	S31_SCH_LAGDIST
	Position:	1075	162
	Size:	180	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	176	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
Label:	{
	KeyName:	LAB_SCH_LAGDIST
	Position:	1077	162
	Size:	90	16
	Text:	{
		Text:	LAGDIST
		Width:	90
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_SCH_LAGDIST
	Type:	1
	Position:	1168	162
	Size:	80	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	76	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	74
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
Sprite3x1Holder:	{
	KeyName:	S31_SCH_WS2DDFAC
	Position:	1075	180
	Size:	180	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	176	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
Label:	{
	KeyName:	LAB_SCH_WS2DDFAC
	Position:	1077	180
	Size:	90	16
	Text:	{
		Text:	WS2DDFAC
		Width:	90
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_SCH_WS2DDFAC
	Type:	1
	Position:	1168	180
	Size:	80	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	76	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	74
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
Sprite3x1Holder:	{
	KeyName:	S31_SCH_DDMAX
	Position:	1075	198
	Size:	180	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	176	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
Label:	{
	KeyName:	LAB_SCH_DDMAX
	Position:	1077	198
	Size:	90	16
	Text:	{
		Text:	DDMAX
		Width:	90
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_SCH_DDMAX
	Type:	1
	Position:	1168	198
	Size:	80	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	76	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	74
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
Sprite3x1Holder:	{
	KeyName:	S31_SCH_DACC
	Position:	1075	216
	Size:	180	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	176	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
Label:	{
	KeyName:	LAB_SCH_DACC
	Position:	1077	216
	Size:	90	16
	Text:	{
		Text:	DACC
		Width:	90
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_SCH_DACC
	Type:	1
	Position:	1168	216
	Size:	80	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	76	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	74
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
Sprite3x1Holder:	{
	KeyName:	S31_SCH_DDECC
	Position:	1075	234
	Size:	180	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	176	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.3	0.24	0.16
	}
}
Label:	{
	KeyName:	LAB_SCH_DDECC
	Position:	1077	234
	Size:	90	16
	Text:	{
		Text:	DDECC
		Width:	90
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_SCH_DDECC
	Type:	1
	Position:	1168	234
	Size:	80	16
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	16
		Scale:	1	1
		Color:	0.30	0.26	0.20
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	76	0	16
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
		Text:	0.0000
		Trans:	3	0
		Width:	74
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
