/* Panel 73: placeholder until its controls are laid out */
KeyName:	PNL_PARAMSLIDER
Size:	100	100
