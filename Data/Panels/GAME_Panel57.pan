/* Panel 57: placeholder until its controls are laid out */
KeyName:	PNL_GAME57
Size:	100	100
