/* Panel 37: placeholder until its controls are laid out */
KeyName:	PNL_GAME37
Size:	100	100
