/* Panel 13: the minimap. "SPR_MINIMAP" shows the level's picture, 256 x 256 pixels of four
   world units each: the ground point (x, z) lies at the panel point (166 + x / 4, 155 - z / 4).
   "SPR_MAP_RT" shows the render target into which buildings, fields and pens stamp their
   footprints (texel ((x + 576) / 4, (z + 592) / 4)), drawn upside down so that north is up;
   "SPR_BRUSH" holds the stamps' brush, never drawn. "Line1" to "Line4" are the sides of the
   ground the camera sees. */
KeyName:	PNL_MINIMAP
Position:	1600	640
Size:	296	306
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	296	306
	MouseOpaque:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	296	0	306
		Scale:	1	1
		Color:	0.14	0.11	0.08
		Transparent:	0.9
	}
}
Sprite3x3Holder:	{
	KeyName:	SP3_BACKGROUND
	Position:	6	40
	Size:	284	262
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	0	16	0	16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	16	32	0	16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	32	48	0	16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	0	16	16	32
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	16	32	16	32
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	32	48	16	32
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	0	16	32	48
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	16	32	32	48
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	32	48	32	48
	}
}
Label:	{
	KeyName:	LAB_TITLE
	Position:	16	10
	Size:	240	24
	Text:	{
		Text:	Minimap
		Width:	240
		Align:	taLeft
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CLOSE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	262	8
	Size:	26	26
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	26	0	26
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	26	0	26
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	26	0	26
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	x
		Trans:	0	4
		Width:	26
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_MINIMAP
	Position:	22	43
	Size:	256	256
	Sprite:	{
		Texture:	Data\Textures\GUI\black.dds
		SourceRect:	0	256	0	256
		Scale:	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_MAP_RT
	Position:	22	47
	Size:	256	256
	MouseOpaque:	1
	Sprite:	{
		RenderTargetTexture:	{
			KeyName:	MinimapStamps
			Size:	256	256
		}
		SourceRect:	0	256	0	256
		Scale:	1	1
		FlippedY:	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_BRUSH
	Position:	0	0
	Size:	4	4
	MouseOpaque:	1
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	0	0
		Transparent:	0
	}
}
SpriteLine:	{
	KeyName:	Line1
	MouseOpaque:	1
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	2
		Trans:	0	0
		Trans2:	0	0
		Color:	1	0.9	0.35
	}
}
SpriteLine:	{
	KeyName:	Line2
	MouseOpaque:	1
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	2
		Trans:	0	0
		Trans2:	0	0
		Color:	1	0.9	0.35
	}
}
SpriteLine:	{
	KeyName:	Line3
	MouseOpaque:	1
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	2
		Trans:	0	0
		Trans2:	0	0
		Color:	1	0.9	0.35
	}
}
SpriteLine:	{
	KeyName:	Line4
	MouseOpaque:	1
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	2
		Trans:	0	0
		Trans2:	0	0
		Color:	1	0.9	0.35
	}
}
