#pragma once
// The mesh manager: loads queued meshes on loader threads.

bool UpdateMeshManager();                      // one step; true while it has further work
