/* Panel 59: placeholder until its controls are laid out */
KeyName:	PNL_GAME59
Size:	100	100
