/* Panel 24: placeholder until its controls are laid out */
KeyName:	PNL_GAME24
Size:	100	100
