/* Panel 40: placeholder until its controls are laid out */
KeyName:	PNL_BACKGROUND
Size:	100	100
