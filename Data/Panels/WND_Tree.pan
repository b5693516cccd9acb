/* Panel 22: placeholder until its controls are laid out */
KeyName:	PNL_TREE
Size:	100	100
