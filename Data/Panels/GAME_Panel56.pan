/* Panel 56: the profiler timeline. Sprite holder 0 is the background bar and the
   pattern of every timing bar; sprite line 0 is the base line and the pattern of every
   marker line. The bars and lines themselves are made when the timeline is set up. */
KeyName:	PNL_GAME56
Size:	1000	200
Position:	460	60
SpriteHolder:	{
	KeyName:	SPR_PROFILER_BACKGROUND
	Size:	1000	200
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	1
		Scale:	1000	200
		Color:	0.1	0.1	0.12
		Transparent:	0.6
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
