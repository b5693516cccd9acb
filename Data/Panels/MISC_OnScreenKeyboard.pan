/* Panel 53: the on-screen keyboard. Its keys are laid out with the keyboard itself; the
   Shift mark is here already, since the panel set-up shows it with the keyboard's Shift state. */
KeyName:	PNL_ONSCREENKEYBOARD
Size:	100	100
SpriteHolder:	{
	KeyName:	SPR_SHIFT
	Position:	8	8
	Size:	16	16
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	1
		Scale:	16	16
		Color:	0.95	0.82	0.55
	}
}
