/* Panel 21: placeholder until its controls are laid out */
KeyName:	PNL_ANIMALPEN
Size:	100	100
