/* Panel 28: placeholder until its controls are laid out */
KeyName:	PNL_TRADE
Size:	100	100
