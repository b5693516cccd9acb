/* Panel 38: placeholder until its controls are laid out */
KeyName:	PNL_HINT
Size:	100	100
