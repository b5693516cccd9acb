/* Panel 66: placeholder until its controls are laid out */
KeyName:	PNL_GAME66
Size:	100	100
