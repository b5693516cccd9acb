#pragma once
// The engine's two loader switches. While the texture switch is on, texture requests made
// for the loader thread (LoadTextureAsync) are queued for it; while the mesh switch is on,
// mesh requests that allow it (CreateMesh's asynchronous flag) load on the mesh loader
// threads. Off, both kinds load at once on the calling thread. Both start on; the editor
// turns them on at its start and holds the mesh switch on while it converts assemblies.

bool IsAsyncTextureLoading();
void SetAsyncTextureLoading(bool on);
bool IsAsyncMeshLoading();
void SetAsyncMeshLoading(bool on);
