/* Panel 4: placeholder until its controls are laid out */
KeyName:	PNL_GAME04
Size:	100	100
