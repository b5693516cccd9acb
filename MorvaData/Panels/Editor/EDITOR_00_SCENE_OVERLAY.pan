/* Editor panel 0 (Scene overlay), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_SCENE_OVERLAY
Position:	0	0
Size:	64	64
SpriteHolder:	{
	KeyName:	SPR_PATH_MARKER
	Position:	-32	-32
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	32	0	32
		Scale:	1	1
		Color:	1	1	1
	}
}
