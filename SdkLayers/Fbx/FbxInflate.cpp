/*
 * Unpacks a zlib stream into a buffer whose exact size the caller knows beforehand. FbxInflateZlib
 * checks the header, runs block after block until one is marked last, then compares the size and
 * the check sum. Both kinds of Huffman block build a literal and a distance table and hand them to
 * InflateCodes, while stored blocks are copied directly. One BitReader and one Output pass through
 * all blocks, so the bit position carries over and a back reference may reach into an earlier
 * block. After a false return the buffer may already hold part of the data.
 */
#include "FbxInflate.h"

#include <cstring>

namespace {

const int MAX_BITS     = 15;                   // longest Huffman code
const int MAX_LITERALS = 286;
const int MAX_DISTANCES = 30;

// Reads bits from the input, least significant first, never past its end.
struct BitReader {
    const uint8_t* Data;
    size_t         Size;
    size_t         Position;                   // next byte
    // The next bit to take is the lowest one; new bytes are added above the Count bits still held.
    uint32_t       Buffer;                     // bits not yet taken
    int            Count;                      // how many
    bool           Overrun;                    // a read went past the end

    // Loads a byte only when the bits held do not suffice, so fewer than 8 remain after a read.
    // InflateStored relies on this. The largest request here is 13 bits, which keeps Count within
    // the 32-bit buffer.
    bool Need(int bits)
    {
        while (Count < bits) {
            if (Position >= Size) {
                Overrun = true;
                return false;
            }
            Buffer |= (uint32_t)Data[Position++] << Count;
            Count += 8;
        }
        return true;
    }
    // Asking for 0 bits gives 0 and takes nothing, even at the end of the input, so codes without
    // extra bits need no special case.
    int Bits(int bits)                         // -1 when the input ends
    {
        if (!Need(bits)) {
            return -1;
        }
        const int value = (int)(Buffer & ((1u << bits) - 1u));
        Buffer >>= bits;
        Count -= bits;
        return value;
    }
    void AlignToByte()
    {
        // What is left belongs to a byte already counted in Position, so dropping it leaves
        // Position at the next whole byte.
        Buffer = 0;
        Count = 0;
    }
};

// A canonical Huffman code: how many codes have each length, and the symbols by code.
struct Huffman {
    // Counts[0] holds the number of unused symbols; Decode starts at length 1 and does not look at
    // it.
    int16_t Counts[MAX_BITS + 1];
    int16_t Symbols[MAX_LITERALS];
};

// Builds the code from the symbol lengths; false for an over-subscribed set of lengths.
// An incomplete code is allowed (a single distance code is common).
bool BuildHuffman(Huffman& code, const uint8_t* lengths, int count)
{
    std::memset(code.Counts, 0, sizeof(code.Counts));
    for (int symbol = 0; symbol < count; symbol++) {
        code.Counts[lengths[symbol]]++;
    }
    // Counts the codes still free: each further bit doubles them and each code of that length
    // takes one. Three codes of length 1 give 2 - 3 = -1 and are refused.
    int left = 1;
    for (int length = 1; length <= MAX_BITS; length++) {
        left <<= 1;
        left -= code.Counts[length];
        if (left < 0) {
            return false;
        }
    }
    // Each length gets its own run in Symbols, with symbols rising inside the run. Lengths { 2, 1,
    // 0, 2 } give offsets 0 for length 1 and 1 for length 2, so Symbols becomes 1, 0, 3 and the
    // codes are 0, 10 and 11.
    int16_t offsets[MAX_BITS + 1];
    offsets[1] = 0;
    for (int length = 1; length < MAX_BITS; length++) {
        offsets[length + 1] = (int16_t)(offsets[length] + code.Counts[length]);
    }
    for (int symbol = 0; symbol < count; symbol++) {
        if (lengths[symbol] != 0) {
            code.Symbols[offsets[lengths[symbol]]++] = (int16_t)symbol;
        }
    }
    return true;
}

// One symbol of the code, bit by bit; -1 for a code that is not in the table or an early end.
int Decode(BitReader& bits, const Huffman& code)
{
    // first is the lowest code of the current length and index the place of its symbol. With
    // Symbols 1, 0, 3 from lengths { 2, 1, 0, 2 }, the bits 1, 1 fail at length 1, then give value
    // 3, first 2 and index 1, so Symbols[2], which is 3.
    int value = 0, first = 0, index = 0;
    for (int length = 1; length <= MAX_BITS; length++) {
        const int bit = bits.Bits(1);
        if (bit < 0) {
            return -1;
        }
        value |= bit;
        const int count = code.Counts[length];
        if (value - count < first) {
            return code.Symbols[index + (value - first)];
        }
        index += count;
        first += count;
        first <<= 1;
        value <<= 1;
    }
    // Reached when an incomplete code has no symbol for these bits.
    return -1;
}

// Indexed by symbol - 257, with the extra bits added to the base: symbol 265 has base 11 and one
// extra bit, so it means 11 or 12.
const int16_t LENGTH_BASE[29] = { 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115,
                                  131, 163, 195, 227, 258 };
const int16_t LENGTH_EXTRA[29] = { 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0 };
const int16_t DIST_BASE[30] = { 1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537,
                                2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577 };
const int16_t DIST_EXTRA[30] = { 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13 };

struct Output {
    uint8_t* Data;
    size_t   Size;
    // Never exceeds Size, so Size - Written cannot wrap. The bytes before it also serve as the
    // history for back references.
    size_t   Written;
};

// The literal and length/distance symbols of one compressed block.
bool InflateCodes(BitReader& bits, Output& out, const Huffman& literals, const Huffman& distances)
{
    for (;;) {
        const int symbol = Decode(bits, literals);
        if (symbol < 0) {
            return false;
        }
        if (symbol < 256) {
            if (out.Written >= out.Size) {
                return false;
            }
            out.Data[out.Written++] = (uint8_t)symbol;
            continue;
        }
        if (symbol == 256) {
            return true;
        }
        const int lengthSymbol = symbol - 257;
        if (lengthSymbol >= 29) {
            return false;
        }
        // The order is that of the stream: length bits, distance symbol, distance bits. A failed
        // length read is only tested after the distance symbol, which does no harm as both lead to
        // false.
        const int lengthExtra = bits.Bits(LENGTH_EXTRA[lengthSymbol]);
        const int distSymbol = Decode(bits, distances);
        if (lengthExtra < 0 || distSymbol < 0 || distSymbol >= 30) {
            return false;
        }
        const int distExtra = bits.Bits(DIST_EXTRA[distSymbol]);
        if (distExtra < 0) {
            return false;
        }
        const size_t length = (size_t)(LENGTH_BASE[lengthSymbol] + lengthExtra);
        const size_t distance = (size_t)(DIST_BASE[distSymbol] + distExtra);
        if (distance > out.Written || length > out.Size - out.Written) {
            return false;                      // before the start, or past the expected size
        }
        // Must go forward byte by byte, because source and target may overlap: distance 1 with
        // length 5 repeats the last byte five times. A memcpy would not do.
        for (size_t i = 0; i < length; i++) {
            out.Data[out.Written] = out.Data[out.Written - distance];
            out.Written++;
        }
    }
}

bool InflateStored(BitReader& bits, Output& out)
{
    // The length field starts at a byte boundary, after whatever is left of the byte with the
    // block's type.
    bits.AlignToByte();
    if (bits.Size - bits.Position < 4) {
        return false;
    }
    const uint8_t* p = bits.Data + bits.Position;
    const size_t length = (size_t)p[0] | ((size_t)p[1] << 8);
    const size_t inverse = (size_t)p[2] | ((size_t)p[3] << 8);
    bits.Position += 4;
    // The second field is the complement of the first: a length of 5 is stored as 05 00 FA FF.
    // Comparing against what remains, rather than adding to Position or Written, avoids overflow.
    if ((length ^ 0xFFFF) != inverse || length > bits.Size - bits.Position || length > out.Size - out.Written) {
        return false;
    }
    std::memcpy(out.Data + out.Written, bits.Data + bits.Position, length);
    bits.Position += length;
    out.Written += length;
    return true;
}

bool InflateFixed(BitReader& bits, Output& out)
{
    uint8_t lengths[288];
    int symbol = 0;
    for (; symbol < 144; symbol++) lengths[symbol] = 8;
    for (; symbol < 256; symbol++) lengths[symbol] = 9;
    for (; symbol < 280; symbol++) lengths[symbol] = 7;
    for (; symbol < 288; symbol++) lengths[symbol] = 8;
    Huffman fixedLiterals;
    // 288 symbols do not fit the dynamic table's size: the last two (286, 287) never occur
    // in a valid stream, and the canonical order of the first 286 is unchanged without them.
    if (!BuildHuffman(fixedLiterals, lengths, MAX_LITERALS)) {
        return false;
    }
    uint8_t distLengths[MAX_DISTANCES];
    // Thirty codes of 5 bits leave two patterns without a symbol; Decode answers those with -1.
    std::memset(distLengths, 5, sizeof(distLengths));
    Huffman fixedDistances;
    if (!BuildHuffman(fixedDistances, distLengths, MAX_DISTANCES)) {
        return false;
    }
    return InflateCodes(bits, out, fixedLiterals, fixedDistances);
}

bool InflateDynamic(BitReader& bits, Output& out)
{
    // The 3-bit lengths arrive in this order, so a block can leave out the last ones; those stay 0
    // from the array's initialiser.
    static const uint8_t ORDER[19] = { 16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15 };
    const int literalCount = bits.Bits(5);
    const int distanceCount = bits.Bits(5);
    const int codeCount = bits.Bits(4);
    if (literalCount < 0 || distanceCount < 0 || codeCount < 0) {
        return false;
    }
    const int nlen = literalCount + 257, ndist = distanceCount + 1, ncode = codeCount + 4;
    // The 5-bit fields can reach 288 and 32, more than the tables hold.
    if (nlen > MAX_LITERALS || ndist > MAX_DISTANCES) {
        return false;
    }
    uint8_t lengths[MAX_LITERALS + MAX_DISTANCES] = {};
    for (int i = 0; i < ncode; i++) {
        const int length = bits.Bits(3);
        if (length < 0) {
            return false;
        }
        lengths[ORDER[i]] = (uint8_t)length;
    }
    Huffman lengthCode;
    // The first 19 entries serve the length code only until this call. The loop below then
    // overwrites the array from the start with the real lengths, filling nlen + ndist entries.
    if (!BuildHuffman(lengthCode, lengths, 19)) {
        return false;
    }
    int index = 0;
    // Literal and distance lengths form one sequence, so a repeat may run from the first set into
    // the second.
    while (index < nlen + ndist) {
        int symbol = Decode(bits, lengthCode);
        if (symbol < 0) {
            return false;
        }
        if (symbol < 16) {
            lengths[index++] = (uint8_t)symbol;
            continue;
        }
        int repeat = 0;
        uint8_t value = 0;
        if (symbol == 16) {
            if (index == 0) {
                return false;                  // nothing to repeat
            }
            value = lengths[index - 1];
            repeat = 3 + bits.Bits(2);
        } else if (symbol == 17) {
            repeat = 3 + bits.Bits(3);
        } else {
            repeat = 11 + bits.Bits(7);
        }
        // A failed read gives -1 and so a plausible repeat such as 2 or 10; only Overrun reveals
        // it. The second test keeps the fill inside the array.
        if (bits.Overrun || index + repeat > nlen + ndist) {
            return false;
        }
        while (repeat-- > 0) {
            lengths[index++] = value;
        }
    }
    // nlen is at least 257, so this entry has been written by the loop.
    if (lengths[256] == 0) {
        return false;                          // no end-of-block code
    }
    Huffman literals, distances;
    if (!BuildHuffman(literals, lengths, nlen) || !BuildHuffman(distances, lengths + nlen, ndist)) {
        return false;
    }
    return InflateCodes(bits, out, literals, distances);
}

}   // namespace

uint32_t FbxAdler32(const uint8_t* data, size_t size)
{
    // Starting a at 1 makes the sum of empty input 1. The single byte 97 gives a = 98 and b = 98,
    // so 0x00620062. Reducing at each step keeps both far below 32 bits.
    uint32_t a = 1, b = 0;
    for (size_t i = 0; i < size; i++) {
        a = (a + data[i]) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

bool FbxInflateZlib(const uint8_t* input, size_t inputSize, uint8_t* output, size_t outputSize)
{
    if (!input || inputSize < 6) {
        return false;                          // header and check sum at the least
    }
    const uint8_t cmf = input[0], flg = input[1];
    // The two header bytes, read as one big-endian number, must divide by 31: 0x78 0x01 is 30721 =
    // 31 * 991.
    if ((cmf & 0x0F) != 8 || (cmf >> 4) > 7 || ((cmf << 8) | flg) % 31 != 0 || (flg & 0x20) != 0) {
        return false;                          // not deflate, or a preset dictionary
    }
    // Reading starts behind the header, and the size leaves out the four bytes of the check sum,
    // so no block can take them for data.
    BitReader bits{ input, inputSize - 4, 2, 0, 0, false };
    Output out{ output, outputSize, 0 };
    int last = 0;
    do {
        last = bits.Bits(1);
        const int type = bits.Bits(2);
        if (last < 0 || type < 0) {
            return false;
        }
        bool ok = false;
        switch (type) {
        case 0: ok = InflateStored(bits, out); break;
        case 1: ok = InflateFixed(bits, out); break;
        case 2: ok = InflateDynamic(bits, out); break;
        default: ok = false; break;
        }
        if (!ok || bits.Overrun) {
            return false;
        }
    } while (!last);
    // A short result counts as failure too; the block readers have already refused a longer one.
    if (out.Written != outputSize) {
        return false;
    }
    const uint8_t* sum = input + inputSize - 4;
    const uint32_t expected = ((uint32_t)sum[0] << 24) | ((uint32_t)sum[1] << 16) | ((uint32_t)sum[2] << 8) | sum[3];
    return expected == FbxAdler32(output, outputSize);
}
