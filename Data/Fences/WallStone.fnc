StartAssembly:
{
	Assembly: 1 1 Data\Models\Buildings\WallStartStage0.asb
}
MiddleAssembly:
{
	Assembly: 1 1 Data\Models\Buildings\WallMiddleStage0.asb
}
EndAssembly:
{
	Assembly: 1 1 Data\Models\Buildings\WallEndStage0.asb
}
CornerAssembly:
{
	Assembly: 1 1 Data\Models\Buildings\WallCornerStage0.asb
}
CrossAssembly:
{
	Assembly: 1 1 Data\Models\Buildings\WallCrossStage0.asb
}
TSideAssembly:
{
	Assembly: 1 1 Data\Models\Buildings\WallTSideStage0.asb
}
ClosedAssembly:
{
	Assembly: 1 1 Data\Models\Buildings\WallClosedStage0.asb
}
BuildCost:
{
	FlatFee:
	{
		Item: Coin 5
	}
	PerTile:
	{
		Item: Stones 1
	}
}
