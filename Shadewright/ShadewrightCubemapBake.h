#pragma once
// The editor's cube map capture and bake: six faces of the scene rendered around a point
// into "EditorCache\0.png" .. "EditorCache\5.png", then three programs started one after the
// other, each awaited: texassemble.exe (the faces into an RGBA cube), texconv.exe (mip levels
// and BC1 blocks into "EditorCache\CubemapComposit_mipped.dds") and CleanCubemapCache.cmd,
// which puts that file at the capture's output path and clears the cache.
//
// The cache folder is made when missing; the render size is put back after the faces; the
// output path goes to the script quoted, and a path holding a character the command shell
// reads (quotes, % & | < > ^ !, control characters) is refused before anything starts. A
// program that does not end within the wait is stopped and fails the bake.
#include "QE_EditorRender.h"
#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

const int32_t CUBEMAP_FACE_SIZE = 512;
const uint32_t CUBEMAP_PROGRAM_WAIT_MS = 120000;   // per program

// The look-at point and up vector of face 0..5 for a capture at p (at least 10 away).
void CubemapFaceView(const qeFloat3& p, int32_t face, qeFloat3* target, qeFloat3* up);
// True when the text can be handed to the command shell inside quotes as it stands.
bool CubemapPathIsSafe(const wChar* path);
// Starts the program (found beside the editor when there, else by the search path) with
// the parameters, waits at most waitMs; true with its exit code when it ran to its end.
bool RunBakeProgram(const wChar* program, const wChar* parameters, uint32_t waitMs, uint32_t* exitCode);
// The three programs in turn; true when all three ended with 0.
bool BakeCubemapWithTools(CubemapCapture* capture);
void ResetCubemapOutputPath(CubemapCapture* capture);
// The six faces rendered through the record's callback and baked into its output file;
// nothing without a render callback and a target camera.
void CaptureCubemap(CubemapCapture* capture);
