/* Panel 0: the world status layer, screen-wide over the 3-D view. LAB_TEXT is the
   prototype of the labels that hang over world objects: the game clones it into LAB_1 ..
   LAB_99, hides them all, and places a label 100 units left of and 60 above its object's
   point, so the label is 200 wide with its text centred. */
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
