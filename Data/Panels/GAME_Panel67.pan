/* Panel 67: placeholder until its controls are laid out */
KeyName:	PNL_GAME67
Size:	100	100
