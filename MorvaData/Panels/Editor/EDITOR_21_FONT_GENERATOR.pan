/* Editor panel 21 (Font generator), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_FONT_GENERATOR
Position:	40	80
Size:	400	280
WindowDragStyle:	1
DragRegion:	21	4	380	25
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	400	280
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	400	0	280
		Scale:	1	1
		Color:	0.12	0.11	0.1
	}
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	5
	Size:	200	18
	Text:	{
		TextKN:	EDITOR_PANEL_21
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	120	9
	Size:	256	9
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
	Position:	380	5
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
	KeyName:	BTN_GENERATE_ALL
	Type:	1
	Position:	8	30
	Size:	184	26
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	184	0	26
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	184	0	26
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	184	0	26
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Generate all
		Trans:	0	4
		Width:	184
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_GENERATE
	Type:	1
	Position:	208	30
	Size:	184	26
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	184	0	26
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	184	0	26
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	184	0	26
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	Generate
		Trans:	0	4
		Width:	184
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_LANG_ENGLISH
	Position:	8	64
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
	KeyName:	LAB_LANG_ENGLISH
	Position:	36	67
	Size:	150	18
	Text:	{
		Text:	English
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_LANG_GERMAN
	Position:	8	86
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
	KeyName:	LAB_LANG_GERMAN
	Position:	36	89
	Size:	150	18
	Text:	{
		Text:	German
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_LANG_SPANISH
	Position:	8	108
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
	KeyName:	LAB_LANG_SPANISH
	Position:	36	111
	Size:	150	18
	Text:	{
		Text:	Spanish
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_LANG_FRENCH
	Position:	8	130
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
	KeyName:	LAB_LANG_FRENCH
	Position:	36	133
	Size:	150	18
	Text:	{
		Text:	French
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_LANG_CHINESE
	Position:	8	152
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
	KeyName:	LAB_LANG_CHINESE
	Position:	36	155
	Size:	150	18
	Text:	{
		Text:	Chinese
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_LANG_JAPANESE
	Position:	8	174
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
	KeyName:	LAB_LANG_JAPANESE
	Position:	36	177
	Size:	150	18
	Text:	{
		Text:	Japanese
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_LANG_RUSSIAN
	Position:	8	196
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
	KeyName:	LAB_LANG_RUSSIAN
	Position:	36	199
	Size:	150	18
	Text:	{
		Text:	Russian
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_LANG_PORTUGESE
	Position:	8	218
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
	KeyName:	LAB_LANG_PORTUGESE
	Position:	36	221
	Size:	150	18
	Text:	{
		Text:	Portuguese
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_LANG_TURKISH
	Position:	8	240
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
	KeyName:	LAB_LANG_TURKISH
	Position:	36	243
	Size:	150	18
	Text:	{
		Text:	Turkish
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_FONT_BASIC_LATIN
	Position:	208	64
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
	KeyName:	LAB_FONT_BASIC_LATIN
	Position:	236	67
	Size:	160	18
	Text:	{
		Text:	Basic Latin
		Width:	160
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_FONT_LATIN_1
	Position:	208	86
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
	KeyName:	LAB_FONT_LATIN_1
	Position:	236	89
	Size:	160	18
	Text:	{
		Text:	Latin-1
		Width:	160
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_FONT_LATIN_EXTENDED
	Position:	208	108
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
	KeyName:	LAB_FONT_LATIN_EXTENDED
	Position:	236	111
	Size:	160	18
	Text:	{
		Text:	Latin Extended
		Width:	160
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_FONT_HIRAGANA
	Position:	208	130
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
	KeyName:	LAB_FONT_HIRAGANA
	Position:	236	133
	Size:	160	18
	Text:	{
		Text:	Hiragana
		Width:	160
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_FONT_KATAKANA
	Position:	208	152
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
	KeyName:	LAB_FONT_KATAKANA
	Position:	236	155
	Size:	160	18
	Text:	{
		Text:	Katakana
		Width:	160
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_FONT_JAPANESE_PUNCT
	Position:	208	174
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
	KeyName:	LAB_FONT_JAPANESE_PUNCT
	Position:	236	177
	Size:	160	18
	Text:	{
		Text:	Japanese punctuation
		Width:	160
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_FONT_RUSSIAN_CYRILLIC
	Position:	208	196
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
	KeyName:	LAB_FONT_RUSSIAN_CYRILLIC
	Position:	236	199
	Size:	160	18
	Text:	{
		Text:	Cyrillic
		Width:	160
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
ComboBox:	{
	KeyName:	COM_GAME_FONTS
	Position:	208	226
	Size:	184	64
	Button:	{
		Position:	168	0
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
		Size:	168	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	2	0	16
			Scale:	1	1
			Color:	0.30	0.26	0.20
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	164	0	16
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
			Width:	162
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
			Size:	168	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	168	0	15
				Scale:	1	1
				Color:	0.12	0.1	0.08
			}
			Text:	{
				Text:	-
				Trans:	3	0
				Width:	162
				Font:	0
				Color:	1	0.95	0.85	1
			}
		}
		ListCell:	{
			Sort:	ROLLOVER
			Size:	168	16
			StaticSprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	168	0	15
				Scale:	1	1
				Color:	0.3	0.24	0.16
			}
		}
	}
}
