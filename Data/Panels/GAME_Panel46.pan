/* Panel 46: placeholder until its controls are laid out */
KeyName:	PNL_GAME46
Size:	100	100
