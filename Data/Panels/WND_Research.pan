/* Panel 29: the research panel; only its research bar is laid out so far */
KeyName:	PNL_RESEARCH
Size:	100	100
Slider:
{
	KeyName:	SLD_RESEARCH_BAR
	Position:	10	60
	Size:	80	12
	SliderPositionMax:	100
	SliderWidth:	8
	Button:
	{
		Position:	0	0
		Size:	8	12
	}
}
