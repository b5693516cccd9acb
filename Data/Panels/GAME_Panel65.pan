/* Panel 65: placeholder until its controls are laid out */
KeyName:	PNL_GAME65
Size:	100	100
