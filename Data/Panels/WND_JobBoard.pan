/* Panel 14: placeholder until its controls are laid out */
KeyName:	PNL_JOBBOARD
Size:	100	100
