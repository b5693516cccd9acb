/* Panel 8: placeholder until its controls are laid out */
KeyName:	PNL_WINDOWBUTTONS
Size:	100	100
