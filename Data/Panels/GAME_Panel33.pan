/* Panel 33: the tutorial page. Its background is one texel scaled to the page's size. The code sizes the background to the text and the picture strip,
   places the picture, the close button and the window, and keeps the check box in step with the option */
KeyName:	PNL_TUTORIAL
Position:	10	10
Size:	438	182
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	438	182
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	1
		Scale:	1	1
		Color:	0.14	0.11	0.08
		Transparent:	0.94
	}
}
Label:	{
	KeyName:	LAB_TEXT
	Position:	20	56
	Size:	398	24
	Text:	{
		Text:	-
		Width:	398
		Font:	0
		Color:	1	1	0.84	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_IMAGE
	Position:	0	80
	Size:	438	0
	Sprite:	{
		Texture:	Data\Textures\GUI\TutorialStrips.dds
		SourceRect:	0	438	0	0
		Scale:	1	1
		Color:	1	1	1
	}
}
Button:	{
	KeyName:	BTN_CLOSE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	196	126
	Size:	46	34
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	46	0	34
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	46	0	34
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	46	0	34
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	CAP_Ok
		Trans:	0	10
		Width:	46
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
CheckBox:	{
	KeyName:	CHB_TUTORIAL_ENABLED
	Position:	20	16
	Size:	24	24
	Button:	{
		Sound:	{
			Click:	main_menu_smallclick
		}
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
	/* the check mark, shown while the box is checked */
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Trans:	4	4
		Scale:	1	1
		Color:	1	0.95	0.85
	}
}
Label:	{
	KeyName:	LAB_TUTORIAL_ENABLED
	Position:	52	16
	Size:	300	24
	Text:	{
		TextKN:	CAP_ShowTutorial
		Width:	300
		Font:	0
		Color:	1	1	0.84	1
	}
}
