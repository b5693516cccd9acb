#pragma once
// The tree of loaded file paths, folder by folder, whose leaves carry a 16-bit id: the
// static mesh list asks it for an already loaded mesh before loading a file again.
// Paths are wide texts with "\" between segments; names compare exactly (no case
// folding, no separator normalisation); a segment holds at most 255 characters.

#include "QE_Container.h"
#include "QE_Types.h"

#include <cstdint>

const uint16_t PATH_INDEX_NONE         = 0xFFFF;
const int      PATH_INDEX_SEGMENT_MAX  = 255;

struct PathIndexEntry {
    wChar*   name;                             // owned file name, or null
    uint16_t id;                               // PATH_INDEX_NONE until stored

    PathIndexEntry() : name(nullptr), id(PATH_INDEX_NONE) {}
    ~PathIndexEntry() { delete[] name; }
    PathIndexEntry(const PathIndexEntry&) = delete;
    PathIndexEntry& operator=(const PathIndexEntry&) = delete;
};

struct PathIndexNode {
    CContainer<PathIndexNode>  children;       // sub-folders in insertion order
    CContainer<PathIndexEntry> leaves;         // files; removal moves the last leaf into the gap
    wChar*                     name;           // owned folder name; null for the root

    PathIndexNode();
    ~PathIndexNode();                          // frees leaves and children recursively
    PathIndexNode(const PathIndexNode&) = delete;
    PathIndexNode& operator=(const PathIndexNode&) = delete;
};

class PathIndexTree {
public:
    static uint16_t Find(PathIndexNode* root, const wChar* path);            // PATH_INDEX_NONE when absent
    static void     Insert(PathIndexNode* root, const wChar* path, uint16_t id);   // an existing leaf keeps its id
    static void     Remove(PathIndexNode* root, const wChar* path);          // folders stay
};

// Records with constructors that lists hold: their messages spell them as declared.
CONTAINER_ELEMENT_STRUCT(PathIndexEntry);
CONTAINER_ELEMENT_STRUCT(PathIndexNode);
