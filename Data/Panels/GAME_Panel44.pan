/* Panel 44: placeholder until its controls are laid out */
KeyName:	PNL_GAME44
Size:	100	100
