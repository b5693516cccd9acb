/* Panel 25: placeholder until its controls are laid out */
KeyName:	PNL_ROCK
Size:	100	100
