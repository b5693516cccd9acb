#pragma once
// Writes a record tree as an FBX 7 file in either encoding: binary (32-bit record
// offsets below version 7500, 64-bit from it; arrays stored plain or as zlib streams of
// stored blocks) or ASCII. The tests make their scenes with it; the reader of
// FbxDocument.h reads what it writes.

#include "FbxDocument.h"

#include <string>

enum FbxArrayStorage { FBX_ARRAYS_PLAIN, FBX_ARRAYS_DEFLATED };

std::string FbxWriteBinary(const FbxDocument& document, uint32_t version, FbxArrayStorage arrays);
std::string FbxWriteAscii(const FbxDocument& document);

// A zlib stream of stored blocks holding the bytes (what the binary writer puts in a
// deflated array).
std::string FbxStoredZlibStream(const uint8_t* data, size_t size);
