/* Panel 68: placeholder until its controls are laid out */
KeyName:	PNL_GAME68
Size:	100	100
