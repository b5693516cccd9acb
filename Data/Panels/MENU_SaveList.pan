/* Panel 42: placeholder until its controls are laid out */
KeyName:	PNL_SAVELIST
Size:	100	100
