/* Panel 52: placeholder until its controls are laid out */
KeyName:	PNL_PROMPT
Size:	100	100
