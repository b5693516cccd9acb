/*
 * Exercises a tree that maps backslash-separated paths to integer ids, with folders as child nodes
 * and the last segment as a leaf. Each test starts from an empty root on the stack and drives it
 * through Insert, Find and Remove. Besides the ids found, the tests look into the nodes' arrays,
 * because the order of leaves and the survival of emptied folders are part of what is pinned.
 */
#include "QE_PathIndexTree.h"

#include <gtest/gtest.h>
#include <string>

TEST(QE_PathIndexTree, EmptyTreeFindsNothing)
{
    PathIndexNode root;
    EXPECT_EQ(PATH_INDEX_NONE, PathIndexTree::Find(&root, L"Data\\Meshes\\Tree.msh"));
    EXPECT_EQ(PATH_INDEX_NONE, PathIndexTree::Find(&root, L"Tree.msh"));
    EXPECT_EQ(PATH_INDEX_NONE, PathIndexTree::Find(&root, L""));
    EXPECT_EQ(PATH_INDEX_NONE, PathIndexTree::Find(&root, nullptr));
    // Empty and null paths are ignored on insert, leaving neither a leaf nor a folder behind.
    PathIndexTree::Insert(&root, L"", 3);
    PathIndexTree::Insert(&root, nullptr, 3);
    EXPECT_EQ(0u, root.leaves.ElementNum());
    EXPECT_EQ(0u, root.children.ElementNum());
}

TEST(QE_PathIndexTree, InsertFindAndRemoveAreExact)
{
    PathIndexNode root;
    PathIndexTree::Insert(&root, L"Data\\Meshes\\Tree.msh", 7);
    EXPECT_EQ(7, PathIndexTree::Find(&root, L"Data\\Meshes\\Tree.msh"));
    // Matching is by exact characters: another letter case, forward slashes, a folder's path or a
    // shortened leaf name all miss.
    EXPECT_EQ(PATH_INDEX_NONE, PathIndexTree::Find(&root, L"data\\meshes\\tree.msh"));
    EXPECT_EQ(PATH_INDEX_NONE, PathIndexTree::Find(&root, L"Data/Meshes/Tree.msh"));
    EXPECT_EQ(PATH_INDEX_NONE, PathIndexTree::Find(&root, L"Data\\Meshes"));
    EXPECT_EQ(PATH_INDEX_NONE, PathIndexTree::Find(&root, L"Data\\Meshes\\Tree.ms"));

    // Inserting a path that is already present keeps the first id, so 7 stays and 9 is dropped.
    // Changing an id takes a Remove first.
    PathIndexTree::Insert(&root, L"Data\\Meshes\\Tree.msh", 9);
    EXPECT_EQ(7, PathIndexTree::Find(&root, L"Data\\Meshes\\Tree.msh"));

    PathIndexTree::Remove(&root, L"Data\\Meshes\\Tree.msh");
    EXPECT_EQ(PATH_INDEX_NONE, PathIndexTree::Find(&root, L"Data\\Meshes\\Tree.msh"));
    // Remove takes out the leaf alone; the emptied folders Data and Meshes stay in the tree.
    ASSERT_EQ(1u, root.children.ElementNum());
    PathIndexNode* data = root.children[0];
    ASSERT_EQ(1u, data->children.ElementNum());
    PathIndexNode* meshes = data->children[0];
    EXPECT_EQ(0u, meshes->leaves.ElementNum());

    PathIndexTree::Insert(&root, L"Data\\Meshes\\Rock.msh", 4);
    EXPECT_EQ(1u, root.children.ElementNum());   // the folders are reused
    EXPECT_EQ(1u, data->children.ElementNum());
    EXPECT_EQ(4, PathIndexTree::Find(&root, L"Data\\Meshes\\Rock.msh"));

    PathIndexTree::Remove(&root, L"Data\\Other\\Rock.msh");   // missing folder: nothing
    PathIndexTree::Remove(&root, L"Data\\Meshes\\Missing.msh");
    EXPECT_EQ(4, PathIndexTree::Find(&root, L"Data\\Meshes\\Rock.msh"));
}

TEST(QE_PathIndexTree, RemovingTheFirstLeafMovesTheLastIntoItsPlace)
{
    PathIndexNode root;
    PathIndexTree::Insert(&root, L"M\\A.msh", 1);
    PathIndexTree::Insert(&root, L"M\\B.msh", 2);
    PathIndexTree::Insert(&root, L"M\\C.msh", 3);
    PathIndexTree::Remove(&root, L"M\\A.msh");
    PathIndexNode* folder = root.children[0];
    // Leaf order is not kept: A, B, C becomes C, B, because the last leaf fills the gap. An index
    // into leaves may therefore name another leaf after a removal.
    ASSERT_EQ(2u, folder->leaves.ElementNum());
    EXPECT_EQ(std::wstring(L"C.msh"), folder->leaves[0]->name);
    EXPECT_EQ(3, folder->leaves[0]->id);
    EXPECT_EQ(std::wstring(L"B.msh"), folder->leaves[1]->name);
}

TEST(QE_PathIndexTree, SegmentLimitAndSeparatorEdges)
{
    PathIndexNode root;
    const std::wstring longSegment(300, L'x');
    const std::wstring longPath = L"Data\\" + longSegment + L"\\Tree.msh";
    PathIndexTree::Insert(&root, longPath.c_str(), 5);
    EXPECT_EQ(0u, root.children.ElementNum());   // nothing made, not even the first folder
    EXPECT_EQ(PATH_INDEX_NONE, PathIndexTree::Find(&root, longPath.c_str()));
    // A segment of 255 characters is accepted, while the one of 300 above made the whole insert do
    // nothing.
    const std::wstring longest = L"Data\\" + std::wstring(255, L'y');
    PathIndexTree::Insert(&root, longest.c_str(), 6);
    EXPECT_EQ(6, PathIndexTree::Find(&root, longest.c_str()));

    // A trailing separator names an empty leaf; a leading one passes an empty folder.
    PathIndexTree::Insert(&root, L"Data\\", 8);
    // The path splits into folder "Data" and a leaf with an empty name, so it differs from "Data",
    // which would be a leaf directly under the root.
    EXPECT_EQ(8, PathIndexTree::Find(&root, L"Data\\"));
    EXPECT_EQ(PATH_INDEX_NONE, PathIndexTree::Find(&root, L"Data"));
    PathIndexTree::Insert(&root, L"\\Top.msh", 10);
    EXPECT_EQ(10, PathIndexTree::Find(&root, L"\\Top.msh"));
    EXPECT_EQ(PATH_INDEX_NONE, PathIndexTree::Find(&root, L"Top.msh"));
    // The folder Data, made for the 255-character leaf, was reused for the trailing separator; the
    // leading separator added the second folder, whose name is empty.
    ASSERT_EQ(2u, root.children.ElementNum());
    EXPECT_EQ(std::wstring(L""), root.children[1]->name);
}
