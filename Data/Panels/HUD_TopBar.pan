/* Panel 3: placeholder until its controls are laid out */
KeyName:	PNL_TOPBAR
Size:	100	100
