/* Panel 17: placeholder until its controls are laid out */
KeyName:	PNL_STOCK
Size:	100	100
