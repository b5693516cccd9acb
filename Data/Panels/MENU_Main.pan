/* Panel 41: placeholder until its controls are laid out */
KeyName:	PNL_MAIN
Size:	100	100
