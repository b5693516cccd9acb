/* Panel 6: placeholder until its controls are laid out */
KeyName:	PNL_GAME06
Size:	100	100
