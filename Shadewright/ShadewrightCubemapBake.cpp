// The editor's cube map capture and bake.
#include "ShadewrightCubemapBake.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"
#include "QE_RenderStates.h"
#include "QE_String.h"
#include "QE_TextureList.h"

#include <shellapi.h>
#include <cmath>
#include <cwchar>

namespace {

// A relative path, resolved against the current folder, which is also the folder RunBakeProgram
// gives to the programs it starts. The two parameter strings below spell this name out again and
// have to change together with it.
const wChar* const CACHE_FOLDER = L"EditorCache";
// The inputs are listed in face order 0 to 5, the order in which a cube texture stores its faces
// (+X, -X, +Y, -Y, +Z, -Z) and the order of the tables in CubemapFaceView. The cube's size is
// fixed here, whatever the capture size was: faces of 512 pixels come out as 256.
const wChar* const ASSEMBLE_PARAMETERS =
    L"cube -w 256 -h 256 -o EditorCache\\CubemapComposit.dds EditorCache\\0.png EditorCache\\1.png "
    L"EditorCache\\2.png EditorCache\\3.png EditorCache\\4.png EditorCache\\5.png";
// The suffix keeps the result apart from its input, and -y lets it replace a result that is
// already there.
const wChar* const CONVERT_PARAMETERS =
    L"-pow2 -if LINEAR -f BC1_UNORM EditorCache\\CubemapComposit.dds -y -sx _mipped -o EditorCache";

// Takes the pointer by reference so that it can be cleared after the release. Null is skipped,
// which lets SaveFace use the same clean-up after success and failure.
template <typename T> void ReleaseIf(T*& p)
{
    if (p) {
        p->Release();
        p = nullptr;
    }
}

// The program's file beside the editor's own when it is there.
void ProgramPath(const wChar* program, wChar* out, DWORD capacity)
{
    wChar own[MAX_PATH] = {};
    const DWORD n = GetModuleFileNameW(nullptr, own, MAX_PATH);
    // A result equal to the capacity means the path was cut off, so it is not used to find the
    // folder.
    if (n > 0 && n < MAX_PATH) {
        if (wChar* slash = wcsrchr(own, L'\\')) {
            // Cuts just behind the last backslash: "C:\Tools\Editor.exe" becomes "C:\Tools\",
            // ready for the program name.
            slash[1] = 0;
            wChar candidate[MAX_PATH];
            if (FormatString(candidate, MAX_PATH, L"%s%s", own, program) > 0 &&
                GetFileAttributesW(candidate) != INVALID_FILE_ATTRIBUTES) {
                FormatString(out, (int32_t)capacity, L"%s", candidate);
                return;
            }
        }
    }
    // A bare name leaves the lookup to the system when the program is started.
    FormatString(out, (int32_t)capacity, L"%s", program);
}

// The top-left face-size square of the scene colour target as "EditorCache\<face>.png".
bool SaveFace(int32_t face, int32_t size)
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Device || !device->Context || !device->SceneColourTarget.Texture) {
        LogMessage(L"Error! CaptureCubemap: no scene target to save face %d from", face);
        return false;
    }
    ID3D11Texture2D*     scene = device->SceneColourTarget.Texture;
    D3D11_TEXTURE2D_DESC desc = {};
    scene->GetDesc(&desc);
    // The copy box further down has to lie inside the source texture.
    if ((int32_t)desc.Width < size || (int32_t)desc.Height < size) {
        LogMessage(L"Error! CaptureCubemap: the scene target %ux%u is smaller than a face", desc.Width, desc.Height);
        return false;
    }
    ID3D11Texture2D* single = nullptr;
    ID3D11Texture2D* square = nullptr;
    ID3D11Texture2D* source = scene;
    // One description serves both textures: at the scene's full size for the resolve target, then
    // narrowed to the square. The format stays the scene's, as the resolve and the copy need; the
    // bind flags go because neither texture is bound to the pipeline.
    D3D11_TEXTURE2D_DESC plain = desc;
    plain.SampleDesc.Count = 1;
    plain.SampleDesc.Quality = 0;
    plain.MipLevels = 1;
    plain.ArraySize = 1;
    plain.BindFlags = 0;
    plain.MiscFlags = 0;
    plain.CPUAccessFlags = 0;
    plain.Usage = D3D11_USAGE_DEFAULT;
    bool ok = true;
    // A multisampled texture cannot be copied in part, so it is first resolved whole into a
    // single-sample one. With one sample the scene itself stays the source.
    if (desc.SampleDesc.Count > 1) {
        ok = SUCCEEDED(device->Device->CreateTexture2D(&plain, nullptr, &single));
        if (ok) {
            device->Context->ResolveSubresource(single, 0, scene, 0, desc.Format);
            source = single;
        }
    }
    plain.Width = (UINT)size;
    plain.Height = (UINT)size;
    ok = ok && SUCCEEDED(device->Device->CreateTexture2D(&plain, nullptr, &square));
    if (ok) {
        const D3D11_BOX box = { 0, 0, 0, (UINT)size, (UINT)size, 1 };
        device->Context->CopySubresourceRegion(square, 0, 0, 0, 0, source, 0, &box);
        wChar path[64];
        FormatString(path, 64, L"%s\\%d.png", CACHE_FOLDER, face);
        // Success is judged by the file being there afterwards, so a file from an earlier capture
        // has to go first; otherwise it would pass for this face.
        DeleteFileW(path);
        SaveTextureToPng(path, device->Context, square);
        ok = GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
        if (!ok) {
            LogMessage(L"Error! CaptureCubemap: face %d was not saved as <%s> (scene format %d)", face, path,
                       (int)desc.Format);
        }
    } else {
        LogMessage(L"Error! CaptureCubemap: no copy of face %d could be made", face);
    }
    ReleaseIf(square);
    ReleaseIf(single);
    return ok;
}

} // namespace

void CubemapFaceView(const qeFloat3& p, int32_t face, qeFloat3* target, qeFloat3* up)
{
    // The look-at distance grows with the distance from the origin, so that adding it to large
    // coordinates is not lost in rounding: p = (300, 400, 0) gives e = 500, and face 0 looks at
    // (800, 400, 0).
    float e = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    // Written as a negation so that a NaN length also falls back to 10.
    if (!(e >= 10.0f)) {
        e = 10.0f;
    }
    const qeFloat3 offsets[6] = { { e, 0, 0 }, { -e, 0, 0 }, { 0, e, 0 }, { 0, -e, 0 }, { 0, 0, e }, { 0, 0, -e } };
    // Faces 2 and 3 look along the Y axis, where an up vector of +Y would be parallel to the view
    // and give no orientation; they use -Z and +Z instead.
    const qeFloat3 ups[6] = { { 0, 1, 0 }, { 0, 1, 0 }, { 0, 0, -1 }, { 0, 0, 1 }, { 0, 1, 0 }, { 0, 1, 0 } };
    const int32_t f = face < 0 ? 0 : (face > 5 ? 5 : face);
    *target = p + offsets[f];
    *up = ups[f];
}

bool CubemapPathIsSafe(const wChar* path)
{
    // The longest accepted path has 259 characters; with two quotes and the terminator it takes
    // 262 of the 280 places in BakeCubemapWithTools.
    if (!path || !path[0] || wcslen(path) >= 260) {
        return false;
    }
    // A quote would end the quoted argument early, and % or ! can start a variable expansion in a
    // command script. Blanks pass, since the quotes hold them together.
    for (const wChar* c = path; *c; c++) {
        if (*c < 0x20 || wcschr(L"\"%&|<>^!", *c)) {
            return false;
        }
    }
    return true;
}

// Blocks the caller until the program ends or the wait runs out. The exit code is not written when
// the start fails or the time is up, so a caller presets it.
bool RunBakeProgram(const wChar* program, const wChar* parameters, uint32_t waitMs, uint32_t* exitCode)
{
    wChar file[MAX_PATH];
    ProgramPath(program, file, MAX_PATH);
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof(info);
    // The first flag makes the call hand back the process handle that the wait needs, and the last
    // keeps error dialogs from holding up the editor.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NO_CONSOLE | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"open";
    info.lpFile = file;
    info.lpParameters = parameters;
    info.lpDirectory = nullptr;                // the current folder
    info.nShow = SW_SHOW;
    // The call can succeed without returning a process handle; with nothing to wait for, that
    // counts as a failed start.
    if (!ShellExecuteExW(&info) || !info.hProcess) {
        LogMessage(L"Error! Cubemap bake: <%s> could not be started", file);
        return false;
    }
    const DWORD waited = WaitForSingleObject(info.hProcess, waitMs);
    if (waited != WAIT_OBJECT_0) {
        LogMessage(L"Error! Cubemap bake: <%s> did not end within %u ms and is stopped", file, waitMs);
        TerminateProcess(info.hProcess, 1);
        // Termination is only requested by the call above, so this gives the process up to five
        // seconds to be gone.
        WaitForSingleObject(info.hProcess, 5000);
        CloseHandle(info.hProcess);
        return false;
    }
    DWORD code = 1;
    const bool read = GetExitCodeProcess(info.hProcess, &code) != 0;
    CloseHandle(info.hProcess);
    *exitCode = read ? code : 1;
    return read;
}

bool BakeCubemapWithTools(CubemapCapture* capture)
{
    if (!capture) {
        return false;
    }
    if (!CubemapPathIsSafe(capture->OutputPath)) {
        LogMessage(L"Error! Cubemap bake: the output path <%s> is refused (empty, too long, or holding a character "
                   L"the command shell reads)",
                   capture->OutputPath);
        return false;
    }
    wChar quoted[280];
    FormatString(quoted, 280, L"\"%s\"", capture->OutputPath);
    // The order matters: each program reads what the one before it left in the cache, and the
    // script comes last because it clears that folder.
    const struct {
        const wChar* Program;
        const wChar* Parameters;
    } steps[] = {
        { L"texassemble.exe", ASSEMBLE_PARAMETERS },
        { L"texconv.exe", CONVERT_PARAMETERS },
        { L"CleanCubemapCache.cmd", quoted },
    };
    for (const auto& step : steps) {
        uint32_t code = 1;
        if (!RunBakeProgram(step.Program, step.Parameters, CUBEMAP_PROGRAM_WAIT_MS, &code)) {
            return false;
        }
        if (code != 0) {
            LogMessage(L"Error! Cubemap bake: <%s> ended with %u", step.Program, code);
            return false;
        }
    }
    LogMessage(L"Cubemap baked into <%s>", capture->OutputPath);
    return true;
}

void ResetCubemapOutputPath(CubemapCapture* capture)
{
    if (capture) {
        copywchar(L"EditorCache\\Cubemap.dds", 260, capture->OutputPath);
    }
}

/*
================
CaptureCubemap

The six faces through the render callback with the target camera turned to each, the
render size at the face size meanwhile; then the bake.
================
*/
void CaptureCubemap(CubemapCapture* capture)
{
    if (!capture || !capture->RenderCallback || !capture->TargetCamera) {
        return;                                // nothing to render through
    }
    CreateDirectoryW(CACHE_FOLDER, nullptr);
    CCamera* camera = capture->TargetCamera;
    const float nearPlane = camera->NearPlane, farPlane = camera->FarPlane;
    const qeFloat3 p(capture->CapturePosition[0], capture->CapturePosition[1], capture->CapturePosition[2]);
    const int32_t size = capture->FaceSize > 0 ? capture->FaceSize : CUBEMAP_FACE_SIZE;
    const int32_t width = QEngine->BackBufferWidth, height = QEngine->BackBufferHeight;
    // Stays 1 through the six renders and the bake, and is cleared on the last line whether or not
    // the bake succeeded.
    capture->Capturing = 1;
    QEngine->BackBufferWidth = size;
    QEngine->BackBufferHeight = size;
    RenderDevice* device = GetRenderDevice();
    if (device) {
        UpdateViewports(device);
    }
    int32_t saved = 0;
    for (int32_t face = 0; face < 6; face++) {
        qeFloat3 target, up;
        CubemapFaceView(p, face, &target, &up);
        // 1.5707964 is a quarter turn in radians; with an aspect of 1, six such views cover the
        // whole sphere without gap or overlap.
        SetCameraProjection(camera, 1.5707964f, 1.0f, nearPlane, farPlane);
        SetCameraLookAt(camera, p, target, up);
        capture->RenderCallback();
        // A failed face does not end the loop: the remaining faces are still rendered and logged,
        // and the count decides about the bake.
        saved += SaveFace(face, size) ? 1 : 0;
    }
    // Put back before the bake, which can block for up to 120 seconds per program.
    QEngine->BackBufferWidth = width;
    QEngine->BackBufferHeight = height;
    if (device) {
        UpdateViewports(device);
    }
    if (saved == 6) {
        BakeCubemapWithTools(capture);
    } else {
        LogMessage(L"Error! CaptureCubemap: %d of 6 faces saved, nothing is baked", saved);
    }
    capture->Capturing = 0;
}
