// Answers the constant 2 and touches no state.
int GameProbe() { return 2; }
