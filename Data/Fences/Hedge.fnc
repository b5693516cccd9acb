StartAssembly:
{
	Assembly: 1 1 Data\Models\Buildings\HedgeStartStage0.asb
}
MiddleAssembly:
{
	Assembly: 1 1 Data\Models\Buildings\HedgeMiddleStage0.asb
}
EndAssembly:
{
	Assembly: 1 1 Data\Models\Buildings\HedgeEndStage0.asb
}
CornerAssembly:
{
	Assembly: 1 1 Data\Models\Buildings\HedgeCornerStage0.asb
}
CrossAssembly:
{
	Assembly: 1 1 Data\Models\Buildings\HedgeCrossStage0.asb
}
TSideAssembly:
{
	Assembly: 1 1 Data\Models\Buildings\HedgeTSideStage0.asb
}
ClosedAssembly:
{
	Assembly: 1 1 Data\Models\Buildings\HedgeClosedStage0.asb
}
BuildCost:
{
	FlatFee:
	{
		Item: Coin 2
	}
	PerTile:
	{
		Item: Coin 1
	}
}
