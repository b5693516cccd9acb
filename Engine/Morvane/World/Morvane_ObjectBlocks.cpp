/*
 * Opens an object's block and reads its key name for the level loaders; a missing brace is logged
 * and its token put back, so the caller can resume there.
 */
#include "Morvane_ObjectBlocks.h"
#include "QE_Actor.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_TokenReader.h"

bool OpenObjectBlock(QE_TokenReader& reader, const wChar* who)
{
    if (!reader.EnterBlock()) {
        LogMessage(L"Error! %s block without { <%s> in file <%s>", who, reader.Token(), reader.Path());
        reader.Unread();
        return false;
    }
    return true;
}

void ReadKeyName(QE_TokenReader& reader, QEActor* actor)
{
    wChar name[FILEIO_TOKEN_CAPACITY];
    if (reader.ReadString(name, FILEIO_TOKEN_CAPACITY)) {
        actor->SetKeyName(name);
    }
}
