#include "QE_PathIndexTree.h"

#include <cstring>
#include <cwchar>

static const wChar PATH_SEPARATOR = L'\\';

PathIndexNode::PathIndexNode() : children(150, 150), leaves(150, 150), name(nullptr)
{
}

PathIndexNode::~PathIndexNode()
{
    leaves.DeleteAllPointers();
    children.DeleteAllPointers();
    delete[] name;
}

// One segment of a path: its first character and its length.
struct PathSegment {
    const wChar* text;
    int          length;
};

static wChar* CopySegment(const PathSegment& segment)
{
    wChar* copy = new wChar[segment.length + 1];
    memcpy(copy, segment.text, sizeof(wChar) * (size_t)segment.length);
    copy[segment.length] = 0;
    return copy;
}

/*
================
NameEquals

Length first, then the characters from the last one backwards: names in one folder
usually share their beginnings, so a difference shows up soonest at the end.
================
*/
static bool NameEquals(const wChar* name, const PathSegment& segment)
{
    const wChar* stored = name ? name : L"";
    if ((int)wcslen(stored) != segment.length) {
        return false;
    }
    for (int i = segment.length - 1; i >= 0; i--) {
        if (stored[i] != segment.text[i]) {
            return false;
        }
    }
    return true;
}

// A path is walkable when it is not empty and no segment is longer than the limit.
static bool IsWalkable(const wChar* path)
{
    if (!path || path[0] == 0) {
        return false;
    }
    int run = 0;
    for (const wChar* c = path; *c; c++) {
        if (*c == PATH_SEPARATOR) {
            run = 0;
        } else if (++run > PATH_INDEX_SEGMENT_MAX) {
            return false;
        }
    }
    return true;
}

static PathSegment NextSegment(const wChar* from)
{
    PathSegment segment = { from, 0 };
    while (from[segment.length] && from[segment.length] != PATH_SEPARATOR) {
        segment.length++;
    }
    return segment;
}

static int32_t FindChild(const PathIndexNode* node, const PathSegment& segment)
{
    for (uint32_t i = 0; i < node->children.ElementNum(); i++) {
        if (NameEquals(node->children[i]->name, segment)) {
            return (int32_t)i;
        }
    }
    return -1;
}

static int32_t FindLeaf(const PathIndexNode* node, const PathSegment& segment)
{
    for (uint32_t i = 0; i < node->leaves.ElementNum(); i++) {
        if (NameEquals(node->leaves[i]->name, segment)) {
            return (int32_t)i;
        }
    }
    return -1;
}

/*
================
WalkToFolder

Follows the folder segments of the path from the root. With create set, missing folders
are made (appended to their parent's children); otherwise a missing folder ends the walk
with null. The leaf segment is returned in leaf.
================
*/
static PathIndexNode* WalkToFolder(PathIndexNode* root, const wChar* path, bool create, PathSegment* leaf)
{
    PathIndexNode* node = root;
    const wChar* at = path;
    for (;;) {
        const PathSegment segment = NextSegment(at);
        if (at[segment.length] != PATH_SEPARATOR) {
            *leaf = segment;
            return node;
        }
        const int32_t child = FindChild(node, segment);
        if (child >= 0) {
            node = node->children[(uint32_t)child];
        } else if (create) {
            PathIndexNode* made = new PathIndexNode;
            made->name = CopySegment(segment);
            node->children.Add(made);
            node = made;
        } else {
            return nullptr;
        }
        at += segment.length + 1;
    }
}

uint16_t PathIndexTree::Find(PathIndexNode* root, const wChar* path)
{
    if (!root || !IsWalkable(path)) {
        return PATH_INDEX_NONE;
    }
    PathSegment leaf;
    PathIndexNode* folder = WalkToFolder(root, path, false, &leaf);
    if (!folder) {
        return PATH_INDEX_NONE;
    }
    const int32_t index = FindLeaf(folder, leaf);
    return index >= 0 ? folder->leaves[(uint32_t)index]->id : PATH_INDEX_NONE;
}

void PathIndexTree::Insert(PathIndexNode* root, const wChar* path, uint16_t id)
{
    if (!root || !IsWalkable(path)) {
        return;
    }
    PathSegment leaf;
    PathIndexNode* folder = WalkToFolder(root, path, true, &leaf);
    if (FindLeaf(folder, leaf) >= 0) {
        return;
    }
    PathIndexEntry* entry = new PathIndexEntry;
    entry->name = CopySegment(leaf);
    entry->id = id;
    folder->leaves.Add(entry);
}

void PathIndexTree::Remove(PathIndexNode* root, const wChar* path)
{
    if (!root || !IsWalkable(path)) {
        return;
    }
    PathSegment leaf;
    PathIndexNode* folder = WalkToFolder(root, path, false, &leaf);
    if (!folder) {
        return;
    }
    const int32_t index = FindLeaf(folder, leaf);
    if (index >= 0) {
        folder->leaves.DeletePointer(index);
    }
}
