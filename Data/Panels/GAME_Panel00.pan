/* Panel 0: the world status layer, screen-wide over the 3-D view. LAB_TEXT is the
   prototype of the labels that hang over world objects: the game clones it into LAB_1 ..
   LAB_99, hides them all, and places a label 100 units left of and 60 above its object's
   point, so the label is 200 wide with its text centred. SPR_ICON is the prototype of the
   icon pool (500 entries, kept hidden) and SPR_BUILD_PROGRESS that of the progress pool
   (256 entries): the status icons over construction sites, fields, buildings and villagers
   are rectangles of the world icon sheet that its sprite names. Both let the pointer through
   (MouseOpaque 1): the panel's own update answers a press on an icon only while the pointer
   is free, so an icon that took it would answer nothing (the trade post's icon opened no window). */
KeyName:	PNL_GAME00
Position:	0	0
Size:	1920	1080
Label:	{
	KeyName:	LAB_TEXT
	Position:	0	0
	Size:	200	24
	Text:	{
		Text:	-
		Width:	200
		Font:	0
		Align:	taCenter
		Color:	1	0.96	0.86	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_ICON
	Position:	0	0
	Size:	32	32
	MouseOpaque:	1
	Sprite:	{
		Texture:	Data\Textures\GUI\WorldIcons.dds
		SourceRect:	201	233	0	32
		Scale:	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_BUILD_PROGRESS
	Position:	0	0
	Size:	54	55
	MouseOpaque:	1
	Sprite:	{
		Texture:	Data\Textures\GUI\WorldIcons.dds
		SourceRect:	0	54	201	256
		Scale:	1	1
	}
}
