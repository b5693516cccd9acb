/* Panel 43: placeholder until its controls are laid out */
KeyName:	PNL_LOADLIST
Size:	100	100
