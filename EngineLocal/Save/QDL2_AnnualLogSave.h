#pragma once
// The save block "Annual" of the game's annual log (GameGlobal.AnnualLog): the tag, the
// count and each entry's 156 bytes, oldest first. Reading appends to the log (emptied
// before a load); false, with an "Error!" line, for a damaged block.

class QE_FileIO;

bool WriteAnnualLogBlock(QE_FileIO* file);
bool LoadBinLogsList(QE_FileIO* file);
