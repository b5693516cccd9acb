/* Panel 60: placeholder until its controls are laid out */
KeyName:	PNL_GAME60
Size:	100	100
