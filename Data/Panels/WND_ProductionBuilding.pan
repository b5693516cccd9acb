/* Panel 18: placeholder until its controls are laid out */
KeyName:	PNL_PRODUCTIONBUILDING
Size:	100	100
