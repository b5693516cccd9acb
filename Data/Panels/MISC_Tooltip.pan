/* Panel 75: placeholder until its controls are laid out */
KeyName:	PNL_TOOLTIP
Size:	100	100
