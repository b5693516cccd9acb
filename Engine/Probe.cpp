// Returns the constant 1 and neither reads nor changes any state.
int EngineProbe() { return 1; }
