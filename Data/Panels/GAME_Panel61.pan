/* Panel 61: placeholder until its controls are laid out */
KeyName:	PNL_GAME61
Size:	100	100
