/* Panel 1: the world marker layer, screen-wide over the 3-D view. SPR_ICON and LAB_TEXT
   are the prototypes of its icon pool (256 entries) and label pool (100 entries), which the
   game makes at start-up and keeps hidden. The map editor's screen markers take the icons:
   30 x 30 cells of the marker sheet, letting the pointer through to the scene. */
KeyName:	PNL_GAME01
Position:	0	0
Size:	1920	1080
SpriteHolder:	{
	KeyName:	SPR_ICON
	MouseOpaque:	1
	Position:	0	0
	Size:	30	30
	Sprite:	{
		Texture:	Data\Textures\GUI\EditorMarkers.dds
		SourceRect:	97	127	1	31
		Scale:	1	1
	}
}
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
