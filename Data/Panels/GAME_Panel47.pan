/* Panel 47: placeholder until its controls are laid out */
KeyName:	PNL_GAME47
Size:	100	100
