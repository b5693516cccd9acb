/* Panel 7: placeholder until its controls are laid out */
KeyName:	PNL_WINDOWSBAR
Size:	100	100
