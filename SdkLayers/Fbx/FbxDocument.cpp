/*
 * Turns the bytes of an FBX 7 file, binary or text, into one tree of named records with typed
 * properties, which callers then query by child name. FbxReadDocument picks the format by the
 * magic bytes and runs one of two recursive readers. The binary one walks an offset through nested
 * record ranges; the text one pulls tokens from a scanner with one token of look-ahead. Both
 * readers report trouble by returning false through a Fail method that keeps the first message,
 * and a failed read leaves an empty document behind.
 */
#include "FbxDocument.h"
#include "FbxInflate.h"

#include <cstdlib>
#include <cstring>

static const char BINARY_MAGIC[] = "Kaydara FBX Binary  ";   // followed by a zero byte
// The magic takes 20 bytes and its zero one more, so the two marker bytes sit at 21 and 22, the
// 32-bit version at 23 to 26 and the first record at 27.
static const size_t BINARY_HEADER_SIZE = 27;                  // magic, zero, 0x1A 0x00, version

// FbxProperty / FbxRecord ------------------------------------------------------------

int64_t FbxProperty::AsInteger() const
{
    // Real is filled for 'F' and 'D' and Integer for the other scalars, so the type letter decides
    // which one to read. The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (Type == 'F' || Type == 'D') {
        return (int64_t)Real;
    }
    return IsNumber() ? Integer : 0;
}

double FbxProperty::AsReal() const
{
    if (Type == 'F' || Type == 'D') {
        return Real;
    }
    return IsNumber() ? (double)Integer : 0.0;
}

// An array fills either Reals or Integers, depending on the file: text "1, 2, 3" lands in Integers
// while a binary 'd' array with the same values lands in Reals. Going through these two converters
// spares callers that difference. An empty array gives an empty vector either way.
std::vector<double> FbxProperty::ArrayAsReals() const
{
    if (!Reals.empty()) {
        return Reals;
    }
    return std::vector<double>(Integers.begin(), Integers.end());
}

std::vector<int64_t> FbxProperty::ArrayAsIntegers() const
{
    if (!Integers.empty()) {
        return Integers;
    }
    std::vector<int64_t> out;
    out.reserve(Reals.size());
    for (double value : Reals) {
        out.push_back((int64_t)value);
    }
    return out;
}

// Returns the first match in file order, or null. The pointer refers into the tree, which keeps
// ownership, so it must not outlive the document or be deleted.
const FbxRecord* FbxRecord::Child(const char* name) const
{
    for (const auto& child : Children) {
        if (child->Name == name) {
            return child.get();
        }
    }
    return nullptr;
}

std::vector<const FbxRecord*> FbxRecord::ChildrenNamed(const char* name) const
{
    std::vector<const FbxRecord*> out;
    for (const auto& child : Children) {
        if (child->Name == name) {
            out.push_back(child.get());
        }
    }
    return out;
}

const FbxProperty* FbxRecord::Property(size_t index) const
{
    return index < Properties.size() ? &Properties[index] : nullptr;
}

// Looks only at the child's first property. A missing child, a child without properties and a
// value that is not text all give the same empty string as a stored empty text does.
std::string FbxRecord::TextOf(const char* child) const
{
    const FbxRecord* record = Child(child);
    const FbxProperty* property = record ? record->Property(0) : nullptr;
    return property && (property->Type == 'S' || property->Type == 'R') ? property->Text : std::string();
}

// The fallback covers a missing child, a missing first property and a non-number; a real value is
// not refused but cut to an integer by AsInteger.
int64_t FbxRecord::IntegerOf(const char* child, int64_t fallback) const
{
    const FbxRecord* record = Child(child);
    const FbxProperty* property = record ? record->Property(0) : nullptr;
    return property && property->IsNumber() ? property->AsInteger() : fallback;
}

// Binary ---------------------------------------------------------------------------

namespace {

// Cursor-free view of the file: the position travels separately as "at", so each function advances
// it only over what it has consumed. Offsets are absolute, counted from the start of the file.
struct BinaryReader {
    const uint8_t* Data;
    size_t         Size;
    bool           Wide;                       // 64-bit record offsets (version >= 7500)
    std::string*   Error;

    // Writes only into an empty string, so the innermost cause survives while the callers unwind.
    // The constant false lets a check report and return in one statement.
    bool Fail(const char* why, size_t at)
    {
        if (Error && Error->empty()) {
            *Error = std::string(why) + " at byte " + std::to_string(at);
        }
        return false;
    }
    // Makes no bounds check: the caller must have proved that sizeof(T) bytes remain at the
    // offset. The copy through memcpy is needed because values in the file follow one another
    // without alignment.
    template <typename T>
    T Read(size_t at) const
    {
        T value;
        std::memcpy(&value, Data + at, sizeof(T));
        return value;
    }
    // Three offsets or counts plus one byte of name length: 3 * 4 + 1 = 13, or 3 * 8 + 1 = 25 in
    // the wide form.
    size_t RecordHeaderSize() const { return Wide ? 25 : 13; }
};

// "Name\0\1Class" becomes "Class::Name"; any other text is kept.
std::string ObjectNameToAscii(const std::string& text)
{
    // The explicit length 2 matters: without it the literal would end at its leading zero and the
    // search would find an empty string at position 0 of every text. With "Cube\0\1Model" the
    // split is 4, the class starts at 6 and the result is "Model::Cube", the form that text files
    // use.
    const size_t split = text.find(std::string("\0\1", 2));
    if (split == std::string::npos) {
        return text;
    }
    return text.substr(split + 2) + "::" + text.substr(0, split);
}

size_t ElementSize(char type)
{
    switch (type) {
    case 'b': return 1;
    case 'i': case 'f': return 4;
    case 'l': case 'd': return 8;
    default: return 0;
    }
}

// The bytes of an array, inflated when the file stores it deflated.
bool ReadArrayBytes(BinaryReader& in, size_t& at, size_t end, char type, std::vector<uint8_t>& bytes, size_t& count)
{
    // Bounds are tested as "end - at" against a size, never as a sum, so a huge length from the
    // file cannot wrap around. This relies on at never exceeding end.
    if (end - at < 12) {
        return in.Fail("array header past its record", at);
    }
    const uint32_t length = in.Read<uint32_t>(at);
    const uint32_t encoding = in.Read<uint32_t>(at + 4);
    const uint32_t stored = in.Read<uint32_t>(at + 8);
    at += 12;
    const size_t element = ElementSize(type);
    // The product is formed in 64 bits, where a 32-bit length times 8 cannot overflow, and it is
    // limited before the resize below so that a few header bytes cannot demand an enormous
    // allocation.
    if ((uint64_t)length * element > FBX_MAX_ARRAY_BYTES) {
        return in.Fail("array too large", at);
    }
    const size_t raw = (size_t)length * element;
    if (stored > end - at) {
        return in.Fail("array data past its record", at);
    }
    bytes.resize(raw);
    if (encoding == 0) {
        if (stored != raw) {
            return in.Fail("array size does not match its length", at);
        }
        if (raw) {
            std::memcpy(bytes.data(), in.Data + at, raw);
        }
    } else if (encoding == 1) {
        if (!FbxInflateZlib(in.Data + at, stored, bytes.data(), raw)) {
            return in.Fail("damaged deflated array", at);
        }
    } else {
        return in.Fail("unknown array encoding", at);
    }
    // Advances by the stored size, not the inflated one: 1000 doubles deflated to 300 bytes fill
    // 8000 bytes of memory but move the position by 300.
    at += stored;
    count = length;
    return true;
}

// Widens the elements to the two storage types of FbxProperty: 'b', 'i' and 'l' go to 64-bit
// integers, 'f' and 'd' to doubles. The 8-byte kinds already have the target layout and are copied
// as a block. Any non-zero byte of a 'b' array becomes 1.
bool ReadArray(BinaryReader& in, size_t& at, size_t end, FbxProperty& property)
{
    std::vector<uint8_t> bytes;
    size_t count = 0;
    if (!ReadArrayBytes(in, at, end, property.Type, bytes, count)) {
        return false;
    }
    const uint8_t* p = bytes.data();
    switch (property.Type) {
    case 'b':
        property.Integers.resize(count);
        for (size_t i = 0; i < count; i++) property.Integers[i] = p[i] != 0;
        break;
    case 'i':
        property.Integers.resize(count);
        for (size_t i = 0; i < count; i++) { int32_t v; std::memcpy(&v, p + 4 * i, 4); property.Integers[i] = v; }
        break;
    case 'l':
        property.Integers.resize(count);
        if (count) std::memcpy(property.Integers.data(), p, 8 * count);
        break;
    case 'f':
        property.Reals.resize(count);
        for (size_t i = 0; i < count; i++) { float v; std::memcpy(&v, p + 4 * i, 4); property.Reals[i] = v; }
        break;
    case 'd':
        property.Reals.resize(count);
        if (count) std::memcpy(property.Reals.data(), p, 8 * count);
        break;
    }
    return true;
}

// Reads one type letter and the value behind it, so an 'I' takes 5 bytes in all. A case that finds
// too few bytes breaks out of the switch to the shared failure at the bottom; the others return
// directly.
bool ReadProperty(BinaryReader& in, size_t& at, size_t end, FbxProperty& property)
{
    if (at >= end) {
        return in.Fail("property past its list", at);
    }
    property.Type = (char)in.Data[at++];
    const size_t left = end - at;
    switch (property.Type) {
    case 'Y': if (left < 2) break; property.Integer = in.Read<int16_t>(at); at += 2; return true;
    case 'C': if (left < 1) break; property.Integer = in.Data[at] != 0; at += 1; return true;
    case 'I': if (left < 4) break; property.Integer = in.Read<int32_t>(at); at += 4; return true;
    case 'L': if (left < 8) break; property.Integer = in.Read<int64_t>(at); at += 8; return true;
    case 'F': if (left < 4) break; property.Real = in.Read<float>(at); at += 4; return true;
    case 'D': if (left < 8) break; property.Real = in.Read<double>(at); at += 8; return true;
    case 'S':
    case 'R': {
        if (left < 4) break;
        const uint32_t length = in.Read<uint32_t>(at);
        at += 4;
        if (length > end - at) {
            return in.Fail("string past its property list", at);
        }
        property.Text.assign((const char*)in.Data + at, length);
        // Only 'S' is rewritten to the "Class::Name" form. 'R' holds raw bytes, where a zero
        // followed by a one may be plain data and must stay as it is.
        if (property.Type == 'S') {
            property.Text = ObjectNameToAscii(property.Text);
        }
        at += length;
        return true;
    }
    case 'f': case 'd': case 'l': case 'i': case 'b':
        return ReadArray(in, at, end, property);
    default:
        return in.Fail("unknown property type", at - 1);
    }
    return in.Fail("property value past its list", at);
}

// Declared ahead because records and child lists read each other. The function sets isNull to true
// for a null record but never to false, so the caller must clear it before each call.
bool ReadRecord(BinaryReader& in, size_t& at, size_t limit, FbxRecord& record, bool& isNull, int depth);

// Child records up to end; a list ends with a null record or at end exactly.
bool ReadChildren(BinaryReader& in, size_t& at, size_t end, FbxRecord& parent, int depth)
{
    while (at < end) {
        auto child = std::make_unique<FbxRecord>();
        bool isNull = false;
        if (!ReadRecord(in, at, end, *child, isNull, depth + 1)) {
            return false;
        }
        if (isNull) {
            // The null record must be the last thing in its parent's range. A record with no
            // children at all has at equal to end from the start and never enters the loop.
            if (at != end) {
                return in.Fail("records after the end of a list", at);
            }
            return true;
        }
        parent.Children.push_back(std::move(child));
    }
    return true;
}

bool ReadRecord(BinaryReader& in, size_t& at, size_t limit, FbxRecord& record, bool& isNull, int depth)
{
    // Nesting in the file becomes recursion here, so the limit bounds the stack. Top-level records
    // count as depth 1.
    if (depth > FBX_MAX_DEPTH) {
        return in.Fail("records nested too deep", at);
    }
    const size_t header = in.RecordHeaderSize();
    if (limit - at < header) {
        return in.Fail("record header past its parent", at);
    }
    uint64_t endOffset, propertyCount, propertyBytes;
    if (in.Wide) {
        endOffset = in.Read<uint64_t>(at);
        propertyCount = in.Read<uint64_t>(at + 8);
        propertyBytes = in.Read<uint64_t>(at + 16);
    } else {
        endOffset = in.Read<uint32_t>(at);
        propertyCount = in.Read<uint32_t>(at + 4);
        propertyBytes = in.Read<uint32_t>(at + 8);
    }
    // The name length is the last byte of the header, at offset 12 or 24. A header that is zero
    // throughout is the null record that closes a list.
    const uint8_t nameLength = in.Data[at + header - 1];
    if (endOffset == 0 && propertyCount == 0 && propertyBytes == 0 && nameLength == 0) {
        isNull = true;
        at += header;
        return true;
    }
    const size_t start = at;
    at += header;
    // The end is an absolute offset and has to lie between the end of the header and the parent's
    // end. A narrow record at 27 has its name at 40, so with a 5-letter name its end must be at
    // least 45. The test against at comes before the subtraction, which would otherwise wrap.
    if (endOffset > limit || endOffset < at || nameLength > endOffset - at) {
        return in.Fail("record end outside its parent", start);
    }
    record.Name.assign((const char*)in.Data + at, nameLength);
    at += nameLength;
    // A property takes at least its type letter, so more properties than bytes is impossible.
    // Checking this before the resize ties the allocation to the size of the file.
    if (propertyBytes > endOffset - at || propertyCount > propertyBytes) {
        return in.Fail("property list past its record", start);
    }
    const size_t propertiesEnd = at + (size_t)propertyBytes;
    record.Properties.resize((size_t)propertyCount);
    for (FbxProperty& property : record.Properties) {
        if (!ReadProperty(in, at, propertiesEnd, property)) {
            return false;
        }
    }
    if (at != propertiesEnd) {
        return in.Fail("property list size does not match its properties", start);
    }
    if (!ReadChildren(in, at, (size_t)endOffset, record, depth)) {
        return false;
    }
    at = (size_t)endOffset;
    return true;
}

bool ReadBinary(const uint8_t* data, size_t size, FbxDocument* document, std::string* error)
{
    // Wide starts as false because the version that decides it has yet to be read; it must be set
    // before the first record header is measured.
    BinaryReader in{ data, size, false, error };
    if (size < BINARY_HEADER_SIZE) {
        return in.Fail("file shorter than its header", 0);
    }
    document->Binary = true;
    document->Version = in.Read<uint32_t>(23);
    if (document->Version < 7000 || document->Version >= 8000) {
        return in.Fail("not an FBX 7 file", 23);
    }
    in.Wide = document->Version >= 7500;
    size_t at = BINARY_HEADER_SIZE;
    const size_t header = in.RecordHeaderSize();
    // Top-level records until the null record; the footer behind it is not read.
    while (size - at >= header) {
        auto record = std::make_unique<FbxRecord>();
        bool isNull = false;
        if (!ReadRecord(in, at, size, *record, isNull, 1)) {
            return false;
        }
        if (isNull) {
            return true;
        }
        document->Root.Children.push_back(std::move(record));
    }
    // Reached when too few bytes remain for another header and no null record was met, so a
    // truncated file fails even if the records read so far were complete.
    return in.Fail("file ends before its last record", at);
}

// ASCII ----------------------------------------------------------------------------

enum TokenKind { TK_END, TK_NAME, TK_STRING, TK_NUMBER, TK_WORD, TK_STAR, TK_COMMA, TK_OPEN, TK_CLOSE, TK_BAD };

struct Token {
    TokenKind   Kind = TK_END;
    std::string Text;
    bool        Real = false;                  // a number with a point or an exponent
};

struct AsciiReader {
    const char*  Data;
    size_t       Size;
    size_t       At;
    std::string* Error;
    Token        Next;                         // one token of look-ahead
    bool         HasNext = false;

    // Counts newlines up to the scan position only when a message is actually stored, so scanning
    // needs no running line counter.
    bool Fail(const char* why)
    {
        if (Error && Error->empty()) {
            size_t line = 1;
            for (size_t i = 0; i < At && i < Size; i++) line += Data[i] == '\n';
            *Error = std::string(why) + " on line " + std::to_string(line);
        }
        return false;
    }
    void SkipSpaceAndComments()
    {
        while (At < Size) {
            const char c = Data[At];
            if (c == ';') {
                while (At < Size && Data[At] != '\n') At++;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                At++;
            } else {
                return;
            }
        }
    }
    // '-' and '.' count only after the first character, since Scan tries a number before a word. A
    // name can therefore contain them but not begin with them.
    static bool IsWordChar(char c)
    {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '|' ||
               c == '-' || c == '.';
    }
    // Returns the next token and moves past it; at the end of the data the default kind TK_END
    // comes back on every call. A string ends at the next quote, with no escapes, and one still
    // open at the line end is TK_BAD.
    Token Scan()
    {
        Token token;
        SkipSpaceAndComments();
        if (At >= Size) {
            return token;
        }
        const char c = Data[At];
        switch (c) {
        case '*': At++; token.Kind = TK_STAR; return token;
        case ',': At++; token.Kind = TK_COMMA; return token;
        case '{': At++; token.Kind = TK_OPEN; return token;
        case '}': At++; token.Kind = TK_CLOSE; return token;
        case '"': {
            const size_t start = ++At;
            while (At < Size && Data[At] != '"' && Data[At] != '\n') At++;
            if (At >= Size || Data[At] != '"') {
                token.Kind = TK_BAD;
                return token;
            }
            token.Kind = TK_STRING;
            token.Text.assign(Data + start, At - start);
            At++;
            return token;
        }
        default: break;
        }
        if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.') {
            const size_t start = At;
            if (c == '-' || c == '+') At++;
            bool digits = false;
            // A sign continues the number only right after an exponent letter, so "1e-5" is one
            // token. The loop is loose about shape: "1.2.3" passes as one token here and is
            // refused later by ParseNumber.
            while (At < Size && ((Data[At] >= '0' && Data[At] <= '9') || Data[At] == '.' || Data[At] == 'e' ||
                                 Data[At] == 'E' || ((Data[At] == '-' || Data[At] == '+') &&
                                                     (Data[At - 1] == 'e' || Data[At - 1] == 'E')))) {
                digits |= Data[At] >= '0' && Data[At] <= '9';
                token.Real |= Data[At] == '.' || Data[At] == 'e' || Data[At] == 'E';
                At++;
            }
            if (!digits) {
                token.Kind = TK_BAD;
                return token;
            }
            token.Kind = TK_NUMBER;
            token.Text.assign(Data + start, At - start);
            return token;
        }
        if (IsWordChar(c)) {
            const size_t start = At;
            while (At < Size && IsWordChar(Data[At])) At++;
            token.Text.assign(Data + start, At - start);
            // A word followed by a colon, with only spaces or tabs between, is a record name, and
            // the colon is consumed with it. The separate index leaves At just behind the word
            // when no colon follows.
            size_t look = At;
            while (look < Size && (Data[look] == ' ' || Data[look] == '\t')) look++;
            if (look < Size && Data[look] == ':') {
                At = look + 1;
                token.Kind = TK_NAME;
            } else {
                token.Kind = TK_WORD;
            }
            return token;
        }
        // Steps over the unknown character so that scanning always makes progress.
        At++;
        token.Kind = TK_BAD;
        return token;
    }
    // The reference points at the single look-ahead slot and changes with the next scan; copy the
    // token or use Take to keep it.
    const Token& Peek()
    {
        if (!HasNext) {
            Next = Scan();
            HasNext = true;
        }
        return Next;
    }
    Token Take()
    {
        Peek();
        HasNext = false;
        return Next;
    }
};

// Succeeds only if the whole text was converted: for "1.2.3" the conversion stops at ".3" and the
// result is false. Text files carry no type letter, so "42" becomes an 'L' and "1e3" a 'D'.
bool ParseNumber(const Token& token, FbxProperty& property)
{
    char* end = nullptr;
    if (token.Real) {
        property.Type = 'D';
        property.Real = std::strtod(token.Text.c_str(), &end);
    } else {
        property.Type = 'L';
        property.Integer = std::strtoll(token.Text.c_str(), &end, 10);
    }
    return end && *end == 0;
}

// "*N { a: v, v, ... }": the values become one array property of the record.
bool ParseArray(AsciiReader& in, FbxProperty& property)
{
    // The star has already been taken by ParseRecord, so the length comes first.
    const Token count = in.Take();
    if (count.Kind != TK_NUMBER || count.Real) {
        return in.Fail("array without its length");
    }
    const long long declared = std::strtoll(count.Text.c_str(), nullptr, 10);
    if (declared < 0 || (unsigned long long)declared * 8 > FBX_MAX_ARRAY_BYTES) {
        return in.Fail("array length out of range");
    }
    if (in.Take().Kind != TK_OPEN) {
        return in.Fail("array without its block");
    }
    std::vector<Token> values;
    const Token label = in.Take();
    if (label.Kind == TK_NAME && label.Text == "a") {
        for (;;) {
            Token value = in.Take();
            if (value.Kind != TK_NUMBER) {
                // A closing brace in place of a value is accepted only before the first one, so
                // "a: }" is an empty array while "1, 2, }" fails.
                if (value.Kind == TK_CLOSE && values.empty()) {
                    break;
                }
                return in.Fail("array value that is not a number");
            }
            values.push_back(value);
            const Token separator = in.Take();
            if (separator.Kind == TK_CLOSE) break;
            if (separator.Kind != TK_COMMA) return in.Fail("array values not separated by commas");
        }
    } else if (label.Kind != TK_CLOSE) {
        return in.Fail("array block without its values");
    }
    if ((long long)values.size() != declared) {
        return in.Fail("array length does not match its values");
    }
    // One real value makes the whole array real, so all tokens are looked at before any is
    // converted: "1, 2.5" becomes a 'd' array of 1.0 and 2.5, "1, 2" an 'l' array.
    bool real = false;
    for (const Token& value : values) real |= value.Real;
    property.Type = real ? 'd' : 'l';
    for (const Token& value : values) {
        FbxProperty one;
        if (!ParseNumber(value, one)) {
            return in.Fail("array value that is not a number");
        }
        if (real) property.Reals.push_back(one.AsReal()); else property.Integers.push_back(one.Integer);
    }
    return true;
}

// With closed true the list sits inside a block and must end with its brace; with closed false it
// is the top level and must end with the file. Either ending in the wrong place is an error.
bool ParseRecords(AsciiReader& in, FbxRecord& parent, bool closed, int depth);

// NAME: properties [{ children }]
bool ParseRecord(AsciiReader& in, FbxRecord& record, int depth)
{
    if (depth > FBX_MAX_DEPTH) {
        return in.Fail("records nested too deep");
    }
    // Only peeks, because a record may have no values: the next token can then be its block, the
    // following record's name or the parent's closing brace, and has to stay for whoever handles
    // it.
    const TokenKind first = in.Peek().Kind;
    if (first == TK_STRING || first == TK_NUMBER || first == TK_WORD || first == TK_STAR) {
        for (;;) {
            Token token = in.Take();
            FbxProperty property;
            // Bare words become text just like quoted strings, so a flag written as T reads as the
            // string "T".
            if (token.Kind == TK_STRING || token.Kind == TK_WORD) {
                property.Type = 'S';
                property.Text = token.Text;
            } else if (token.Kind == TK_NUMBER) {
                if (!ParseNumber(token, property)) return in.Fail("bad number");
            } else if (token.Kind == TK_STAR) {
                if (!ParseArray(in, property)) return false;
                record.Properties.push_back(std::move(property));
                return true;                   // an array is a record's only value
            } else {
                return in.Fail("a property expected");
            }
            record.Properties.push_back(std::move(property));
            if (in.Peek().Kind != TK_COMMA) break;
            in.Take();
        }
    }
    if (in.Peek().Kind == TK_OPEN) {
        in.Take();
        return ParseRecords(in, record, true, depth + 1);
    }
    return true;
}

bool ParseRecords(AsciiReader& in, FbxRecord& parent, bool closed, int depth)
{
    for (;;) {
        const Token token = in.Take();
        if (token.Kind == TK_END) {
            return closed ? in.Fail("file ends inside a block") : true;
        }
        if (token.Kind == TK_CLOSE) {
            return closed ? true : in.Fail("a block closed that was not open");
        }
        if (token.Kind != TK_NAME) {
            return in.Fail("a record name expected");
        }
        auto record = std::make_unique<FbxRecord>();
        record->Name = token.Text;
        if (!ParseRecord(in, *record, depth)) {
            return false;
        }
        parent.Children.push_back(std::move(record));
    }
}

bool ReadAscii(const uint8_t* data, size_t size, FbxDocument* document, std::string* error)
{
    AsciiReader in{ (const char*)data, size, 0, error };
    for (size_t i = 0; i < size; i++) {
        if (data[i] == 0) {
            return in.Fail("a zero byte in a text file");
        }
    }
    document->Binary = false;
    if (!ParseRecords(in, document->Root, false, 1)) {
        return false;
    }
    const FbxRecord* header = document->Root.Child("FBXHeaderExtension");
    const int64_t version = header ? header->IntegerOf("FBXVersion", 0) : 0;
    if (version < 7000 || version >= 8000) {
        in.At = 0;
        return in.Fail("not an FBX 7 file (no FBXVersion of 7000 to 7999)");
    }
    document->Version = (uint32_t)version;
    return true;
}

}   // namespace

// The size test comes first so that short input is never read past its end. Data that fails this
// test is handed to the text reader.
bool FbxIsBinaryFile(const uint8_t* data, size_t size)
{
    return size >= 21 && std::memcmp(data, BINARY_MAGIC, 20) == 0 && data[20] == 0;
}

bool FbxReadDocument(const uint8_t* data, size_t size, FbxDocument* document, std::string* error)
{
    *document = FbxDocument();
    // Fail writes only into an empty string, so a message left from an earlier read would hide the
    // new one. A null error is allowed and just drops the message.
    if (error) error->clear();
    const bool ok = FbxIsBinaryFile(data, size) ? ReadBinary(data, size, document, error)
                                                : ReadAscii(data, size, document, error);
    if (!ok) {
        *document = FbxDocument();             // no partial tree
    }
    return ok;
}
