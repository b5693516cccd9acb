#pragma once
// A small zlib stream reader (RFC 1950 around RFC 1951 deflate): stored, fixed and
// dynamic Huffman blocks. It never reads past the input nor writes past the expected
// size; a damaged stream, a wrong check sum or an output of another size is refused.

#include <cstddef>
#include <cstdint>

// Inflates the zlib stream [input, input + inputSize) into exactly outputSize bytes at
// output. False (output contents undefined) when the stream is damaged, ends early,
// would give more or fewer bytes, or its Adler-32 sum does not match.
bool FbxInflateZlib(const uint8_t* input, size_t inputSize, uint8_t* output, size_t outputSize);

// The Adler-32 sum of a byte run (the check sum behind a zlib stream).
uint32_t FbxAdler32(const uint8_t* data, size_t size);
