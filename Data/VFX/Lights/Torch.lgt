/* A torch's flame: a warm light that flickers in radius and colour over a looping
   1.6 second cycle and sways a little about its place. Curve times are fractions of the
   lifetime; the position is added to the owner's offset before its world matrix. */
Lifetime:	1.6
Type:	PermanentLooping
Radius:	7
	0.00	16.0
	0.14	14.6
	0.31	16.8
	0.47	15.2
	0.62	17.0
	0.81	14.9
	1.00	16.0
Position:	4
	0.00	0.00	0.00	0.00
	0.30	0.06	0.10	-0.04
	0.65	-0.05	0.04	0.05
	1.00	0.00	0.00	0.00
Color:	6
	0.00	1.60	0.86	0.36	1.00
	0.18	1.38	0.72	0.28	1.00
	0.36	1.72	0.95	0.40	1.00
	0.55	1.45	0.78	0.30	1.00
	0.78	1.66	0.90	0.38	1.00
	1.00	1.60	0.86	0.36	1.00
}
