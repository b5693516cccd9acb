/* Panel 51: placeholder until its controls are laid out */
KeyName:	PNL_POPUP
Size:	100	100
