/*
 * Turns a tree of FbxRecord into the bytes of a file, all appended to one growing string. The
 * binary path runs from FbxWriteBinary through PutRecord, which recurses over the children and
 * hands each property to PutProperty. A record's header is reserved first and filled in last,
 * because its end offset is known only once its children are written. The text path is a plain
 * top-down walk through AsciiRecord and AsciiProperty. Both take the tree as given: a property
 * must have a known type letter and its value in the field that goes with it.
 */
#include "FbxDocumentWriter.h"
#include "FbxInflate.h"

#include <cstdio>
#include <cstring>

namespace {

// Appends the value's bytes as they lie in memory, in the machine's own byte order. Callers name T
// explicitly because it alone fixes the width of the field in the file.
template <typename T>
void Put(std::string& out, T value)
{
    out.append((const char*)&value, sizeof(T));
}

// "Class::Name" becomes "Name\0\1Class" in a binary file.
std::string ObjectNameToBinary(const std::string& text)
{
    const size_t split = text.find("::");
    if (split == std::string::npos) {
        return text;
    }
    // "Model::Cube" becomes "Cube", a 0, a 1 and "Model", the same length as before. The explicit
    // 2 keeps the zero byte, at which a plain literal would end.
    return text.substr(split + 2) + std::string("\0\1", 2) + text.substr(0, split);
}

void PutArray(std::string& out, const FbxProperty& property, FbxArrayStorage arrays)
{
    std::string raw;
    // ArraySize adds both vectors, so the one that does not belong to the type must be empty, or
    // the index below runs past the other.
    const size_t count = property.ArraySize();
    for (size_t i = 0; i < count; i++) {
        switch (property.Type) {
        case 'b': Put<uint8_t>(raw, property.Integers[i] != 0); break;
        case 'i': Put<int32_t>(raw, (int32_t)property.Integers[i]); break;
        case 'l': Put<int64_t>(raw, property.Integers[i]); break;
        case 'f': Put<float>(raw, (float)property.Reals[i]); break;
        case 'd': Put<double>(raw, property.Reals[i]); break;
        }
    }
    std::string stored = arrays == FBX_ARRAYS_DEFLATED ? FbxStoredZlibStream((const uint8_t*)raw.data(), raw.size()) : raw;
    // The count is in elements, the last field in bytes as stored. Three doubles give 3, 0, 24
    // when plain and 3, 1, 35 as a stream: 24 bytes of data and 11 of framing.
    Put<uint32_t>(out, (uint32_t)count);
    Put<uint32_t>(out, arrays == FBX_ARRAYS_DEFLATED ? 1u : 0u);
    Put<uint32_t>(out, (uint32_t)stored.size());
    out += stored;
}

void PutProperty(std::string& out, const FbxProperty& property, FbxArrayStorage arrays)
{
    out += property.Type;
    switch (property.Type) {
    case 'Y': Put<int16_t>(out, (int16_t)property.Integer); break;
    case 'C': Put<uint8_t>(out, property.Integer != 0); break;
    case 'I': Put<int32_t>(out, (int32_t)property.Integer); break;
    case 'L': Put<int64_t>(out, property.Integer); break;
    case 'F': Put<float>(out, (float)property.Real); break;
    case 'D': Put<double>(out, property.Real); break;
    case 'S':
    case 'R': {
        const std::string text = property.Type == 'S' ? ObjectNameToBinary(property.Text) : property.Text;
        Put<uint32_t>(out, (uint32_t)text.size());
        out += text;
        break;
    }
    // Any letter not handled above is taken for an array.
    default: PutArray(out, property, arrays); break;
    }
}

// Overwrites bytes already reserved in the string, 8 or 4 of them, and never lengthens it.
void PutOffset(std::string& out, size_t at, uint64_t value, bool wide)
{
    if (wide) {
        std::memcpy(&out[at], &value, 8);
    } else {
        const uint32_t narrow = (uint32_t)value;
        std::memcpy(&out[at], &narrow, 4);
    }
}

void PutRecord(std::string& out, const FbxRecord& record, bool wide, FbxArrayStorage arrays)
{
    // Three offset-sized words and one byte for the name's length: 3 * 8 + 1 or 3 * 4 + 1.
    const size_t header = wide ? 25 : 13;
    // Kept as an index, not a pointer, since the string may move as it grows.
    const size_t start = out.size();
    out.append(header - 1, '\0');
    out += (char)record.Name.size();
    out += record.Name;
    const size_t propertiesStart = out.size();
    for (const FbxProperty& property : record.Properties) {
        PutProperty(out, property, arrays);
    }
    const size_t propertyBytes = out.size() - propertiesStart;
    for (const auto& child : record.Children) {
        PutRecord(out, *child, wide, arrays);
    }
    // A record with neither properties nor children gets the closing null record too.
    if (!record.Children.empty() || record.Properties.empty()) {
        out.append(header, '\0');              // the list's null record
    }
    const size_t word = wide ? 8 : 4;
    // The end offset counts from the start of the file, so the string must hold the file from its
    // first byte. In a narrow file, an empty record with an 8-letter name at 27 ends at 27 + 13 +
    // 8 + 13 = 61.
    PutOffset(out, start, out.size(), wide);
    PutOffset(out, start + word, record.Properties.size(), wide);
    PutOffset(out, start + 2 * word, propertyBytes, wide);
}

void AsciiNumber(std::string& out, double value)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.17g", value);
    out += text;
    // 2.0 prints as "2" and needs the suffix; "1e+20" does not, and the 'n' catches "inf" and
    // "nan".
    if (!std::strpbrk(text, ".eEn")) {
        out += ".0";                           // stays a real when read back
    }
}

void AsciiProperty(std::string& out, const FbxProperty& property, int depth)
{
    char text[64];
    switch (property.Type) {
    case 'Y': case 'C': case 'I': case 'L':
        std::snprintf(text, sizeof(text), "%lld", (long long)property.Integer);
        out += text;
        break;
    case 'F': case 'D': AsciiNumber(out, property.Real); break;
    case 'S': case 'R': out += "\"" + property.Text + "\""; break;
    default: {
        // Three whole numbers at depth 1 give "*3 {", a line "a: 1,2,3" behind two tabs, and the
        // brace behind one tab, level with the record that owns the array.
        std::snprintf(text, sizeof(text), "*%zu {\n", property.ArraySize());
        out += text;
        out.append(depth + 1, '\t');
        out += "a: ";
        for (size_t i = 0; i < property.ArraySize(); i++) {
            if (i) out += ",";
            if (property.Type == 'f' || property.Type == 'd') {
                AsciiNumber(out, property.Reals[i]);
            } else {
                std::snprintf(text, sizeof(text), "%lld", (long long)property.Integers[i]);
                out += text;
            }
        }
        out += "\n";
        out.append(depth, '\t');
        out += "}";
        break;
    }
    }
}

void AsciiRecord(std::string& out, const FbxRecord& record, int depth)
{
    out.append(depth, '\t');
    out += record.Name + ": ";
    for (size_t i = 0; i < record.Properties.size(); i++) {
        if (i) out += ", ";
        AsciiProperty(out, record.Properties[i], depth);
    }
    if (!record.Children.empty()) {
        out += " {\n";
        for (const auto& child : record.Children) {
            AsciiRecord(out, *child, depth + 1);
        }
        out.append(depth, '\t');
        out += "}";
    }
    out += "\n";
}

}   // namespace

std::string FbxStoredZlibStream(const uint8_t* data, size_t size)
{
    std::string out;
    out += (char)0x78;
    out += (char)0x01;
    size_t at = 0;
    // The body runs at least once, so empty input still yields a final block of length 0. 70000
    // bytes make blocks of 65535 and 4465, since a block's length field has 16 bits.
    do {
        const size_t block = size - at > 65535 ? 65535 : size - at;
        const bool last = at + block == size;
        // The lowest bit marks the last block, the next two are type 0 (stored), and the rest pad
        // to the byte boundary where the length starts.
        out += (char)(last ? 1 : 0);
        Put<uint16_t>(out, (uint16_t)block);
        Put<uint16_t>(out, (uint16_t)~block);
        out.append((const char*)data + at, block);
        at += block;
    } while (at < size);
    const uint32_t sum = FbxAdler32(data, size);
    // The sum goes out high byte first, unlike the block lengths.
    out += (char)(sum >> 24);
    out += (char)(sum >> 16);
    out += (char)(sum >> 8);
    out += (char)sum;
    return out;
}

std::string FbxWriteBinary(const FbxDocument& document, uint32_t version, FbxArrayStorage arrays)
{
    std::string out("Kaydara FBX Binary  ", 20);
    out += '\0';
    out += (char)0x1A;
    out += '\0';
    // The version comes from the argument, not from the document, and also picks the offset width.
    // It ends a 27-byte file header, so the first record starts at 27.
    Put<uint32_t>(out, version);
    const bool wide = version >= 7500;
    for (const auto& record : document.Root.Children) {
        PutRecord(out, *record, wide, arrays);
    }
    // A null record closes the top-level list, as in PutRecord.
    out.append(wide ? 25 : 13, '\0');
    out.append(16, '\0');                      // a footer the reader does not look at
    return out;
}

std::string FbxWriteAscii(const FbxDocument& document)
{
    std::string out = "; FBX 7.4.0 project file\n; written for the tests\n\n";
    for (const auto& record : document.Root.Children) {
        AsciiRecord(out, *record, 0);
    }
    return out;
}
