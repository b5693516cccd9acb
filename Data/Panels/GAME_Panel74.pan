/* Panel 74: placeholder until its controls are laid out */
KeyName:	PNL_GAME74
Size:	100	100
