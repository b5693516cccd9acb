/* Panel 31: placeholder until its controls are laid out */
KeyName:	PNL_TOWNOVERVIEW
Size:	100	100
