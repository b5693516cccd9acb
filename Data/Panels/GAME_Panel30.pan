/* Panel 30: placeholder until its controls are laid out */
KeyName:	PNL_GAME30
Size:	100	100
