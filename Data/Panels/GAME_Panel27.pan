/* Panel 27: placeholder until its controls are laid out */
KeyName:	PNL_GAME27
Size:	100	100
