/* Panel 33: placeholder until its controls are laid out */
KeyName:	PNL_GAME33
Size:	100	100
