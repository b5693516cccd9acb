/* Panel 29: placeholder until its controls are laid out */
KeyName:	PNL_RESEARCH
Size:	100	100
