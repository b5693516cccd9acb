/* Panel 19: placeholder until its controls are laid out */
KeyName:	PNL_CROPFIELD
Size:	100	100
