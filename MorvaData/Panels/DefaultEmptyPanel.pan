/* The text overlay's window: a dark frame with a caption strip, the minimise and close
   buttons and a status bar. The overlay sets the panel's size; the frame keeps the size
   given here. */
KeyName:	PNL_TEXTOVERLAY
Size:	360	90
WindowDragStyle:	1
DragRegion:	0	0	320	24
Window:	{
	Size:	360	90
	BorderStyle:	4
	StatusLine:	MorvaData\Textures\GUI\StatusLine.dds
	ColorA:	0.08	0.07	0.05
	ColorB:	0.52	0.42	0.24
	ColorC:	0.08	0.07	0.05
	ColorD:	0.14	0.12	0.09
}
Label:	{
	KeyName:	LAB_WINCAPTION
	Position:	8	5
	Size:	280	16
}
Button:	{
	KeyName:	BTN_WINMINIMIZE
	Position:	318	4
	Size:	16	16
}
Button:	{
	KeyName:	BTN_WINEXIT
	Position:	338	4
	Size:	16	16
}
Sprite3x1Holder:	{
	KeyName:	S31_WINSTATUSBAR
	Position:	3	70
	Size:	354	16
}
