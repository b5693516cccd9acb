/* Panel 73: the parameter slider, written by tools/make-dev-panels.pl */
KeyName:	PNL_PARAMSLIDER
Size:	222	24
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	0	0
	Size:	222	24
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	222	0	24
		Scale:	1	1
		Color:	0.12	0.1	0.08
		Transparent:	0.9
	}
}
Slider:	{
	KeyName:	SLD_PARAMSLIDER
	Position:	6	6
	Size:	210	12
	Horizontal:	1
	SliderGraphicWidth:	210
	SliderWidth:	10
	SliderPositionMin:	0
	SliderPositionMax:	100
	SliderPosition:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	210	0	12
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
