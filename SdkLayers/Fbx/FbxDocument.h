#pragma once
// The record tree of an FBX 7 file, the same for both encodings: every record has a
// name, a list of typed properties and child records. FbxReadDocument takes the bytes
// of a binary file ("Kaydara FBX Binary  " and a zero, node records with 32-bit offsets
// before version 7500 and 64-bit ones from it, property types Y C I F D L S R and the
// arrays f d l i b, which may be zlib-deflated) or of an ASCII file.
//
// Every count, size and offset of a binary file is checked against the bytes left
// before anything is read or allocated; an ASCII file must follow the record grammar.
// A damaged file gives false and a short reason in the error text, never a partial tree.
//
// Object names are kept as the ASCII files write them, "Class::Name": the binary form
// "Name\0\1Class" is turned around when it is read.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Property kinds: the binary file's type letters; ASCII properties take the letter of
// what they read ('L' for a whole number, 'D' for a real, 'S' for a quoted string or a
// bare word, 'l' or 'd' for an array).
struct FbxProperty {
    char                 Type = 0;
    int64_t              Integer = 0;          // Y C I L
    double               Real = 0.0;           // F D
    std::string          Text;                 // S R (raw bytes for R)
    std::vector<int64_t> Integers;             // i l b
    std::vector<double>  Reals;                // f d

    bool   IsArray() const { return Type == 'i' || Type == 'l' || Type == 'b' || Type == 'f' || Type == 'd'; }
    bool   IsNumber() const { return Type == 'Y' || Type == 'C' || Type == 'I' || Type == 'L' || Type == 'F' || Type == 'D'; }
    int64_t AsInteger() const;                 // a number as a whole number (reals truncated), else 0
    double  AsReal() const;                    // a number as a real, else 0
    size_t  ArraySize() const { return Integers.size() + Reals.size(); }
    // The array as reals or whole numbers whatever it holds (empty for a non-array).
    std::vector<double>  ArrayAsReals() const;
    std::vector<int64_t> ArrayAsIntegers() const;
};

struct FbxRecord {
    std::string                             Name;
    std::vector<FbxProperty>                Properties;
    std::vector<std::unique_ptr<FbxRecord>> Children;

    const FbxRecord* Child(const char* name) const;             // the first child of the name, or null
    std::vector<const FbxRecord*> ChildrenNamed(const char* name) const;
    const FbxProperty* Property(size_t index) const;             // null beyond the list
    std::string  TextOf(const char* child) const;                // the child's first property as text ("" when none)
    int64_t      IntegerOf(const char* child, int64_t fallback) const;
};

struct FbxDocument {
    uint32_t  Version = 0;                     // 7400, 7500, ...
    bool      Binary = false;
    FbxRecord Root;                            // the file's top-level records are its children
};

const size_t FBX_MAX_ARRAY_BYTES = 256u * 1024u * 1024u;   // the largest array a file may hold
const int    FBX_MAX_DEPTH       = 64;                      // records within records

bool FbxReadDocument(const uint8_t* data, size_t size, FbxDocument* document, std::string* error);
bool FbxIsBinaryFile(const uint8_t* data, size_t size);
