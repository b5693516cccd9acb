/* Panel 53: placeholder until its controls are laid out */
KeyName:	PNL_ONSCREENKEYBOARD
Size:	100	100
