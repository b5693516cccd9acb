/* Panel 64: placeholder until its controls are laid out */
KeyName:	PNL_GAME64
Size:	100	100
