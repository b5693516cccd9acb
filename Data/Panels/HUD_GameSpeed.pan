/* Panel 5: placeholder until its controls are laid out */
KeyName:	PNL_GAMESPEED
Size:	100	100
