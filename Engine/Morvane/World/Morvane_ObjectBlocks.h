#pragma once
// The pieces every level object's block reader shares.

#include "QE_Types.h"

class QE_TokenReader;
class QEActor;

// Enters the block after an object's keyword: false, with "Error! <who> block without { ..."
// and the token put back, when the next token is no "{".
bool OpenObjectBlock(QE_TokenReader& reader, const wChar* who);
// The value of a "KeyName:" key becomes the actor's key name; an unreadable one keeps it.
void ReadKeyName(QE_TokenReader& reader, QEActor* actor);
