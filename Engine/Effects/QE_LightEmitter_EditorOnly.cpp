// The light emitter's editor-only part: writing a light emitter file (".lem"). Built into
// the editor alone (files named *_EditorOnly.cpp form the EngineEditorOnly library).

#include "QE_LightEmitter.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"

namespace {

const wChar* const TYPE_WORDS[] = { L"PermanentLooping", L"PermanentNotLooping", L"DiesAfterTimeout" };

// A curve's text: its point count and a line break, then one tab-led line per point.
// The caller's key line ends in this text's own break, so an empty line follows it.
void PrintRadiusCurve(QE_FileIO& file, const CGraph& curve)
{
    file.Print(L"%d\n", curve.GetPointNum());
    for (uint32_t i = 0; i < curve.Nodes.ElementNum(); i++) {
        file.Print(L"\t%0.4f\t%0.2f\n", curve.Nodes[i]->time, curve.Nodes[i]->value);
    }
}

void PrintColorCurve(QE_FileIO& file, const CGraph4& curve)
{
    file.Print(L"%d\n", curve.GetPointNum());
    for (uint32_t i = 0; i < curve.Nodes.ElementNum(); i++) {
        const qeFloat4& v = curve.Nodes[i]->value;
        file.Print(L"\t%0.4f\t%0.3f\t%0.3f\t%0.3f\t%0.3f\n", curve.Nodes[i]->time, v.x, v.y, v.z, v.w);
    }
}

void PrintPositionCurve(QE_FileIO& file, const CGraph3& curve)
{
    file.Print(L"%d\n", curve.GetPointNum());
    for (uint32_t i = 0; i < curve.Nodes.ElementNum(); i++) {
        const qeFloat3& v = curve.Nodes[i]->value;
        file.Print(L"\t%0.4f\t%0.2f\t%0.2f\t%0.2f\n", curve.Nodes[i]->time, v.x, v.y, v.z);
    }
}

} // namespace

/*
================
CLightEmitter::SaveLightEmitterToFile

Five key lines (lifetime, type word, the radius, colour and position curves), 8-bit text
with CR LF breaks. The emitter takes the path as its file path first (cut, and logged, at
its capacity), even when the file then cannot be made. The file is written beside the
path and put in its place only when every write went through, so a failed save keeps the
previous file. True when the file was written.
================
*/
bool CLightEmitter::SaveLightEmitterToFile(const wChar* path)
{
    if (!path || !path[0]) {
        LogMessage(L"Error! CLightEmitter::SaveLightEmitterToFile: no path given");
        return false;
    }
    copywchar(path, Path);
    const int32_t type = Type >= 0 && Type <= 2 ? Type : LIGHT_PERMANENT_LOOPING;
    const WholeWrite result = WriteWholeFile(path, L"w", [this, type](QE_FileIO& file) {
        file.Print(L"Lifetime:\t%0.4f\n", Lifetime);
        file.Print(L"Type:\t%s\n", TYPE_WORDS[type]);
        file.Print(L"Radius:\t");
        PrintRadiusCurve(file, RadiusGraph);
        file.Print(L"\n");             // the key line's own break
        file.Print(L"Color:\t");
        PrintColorCurve(file, ColorGraph);
        file.Print(L"\n");             // the key line's own break
        file.Print(L"Position:\t");
        PrintPositionCurve(file, PositionGraph);
        file.Print(L"\n");             // the key line's own break
    });
    if (result == WholeWrite::NotOpened) {
        return false;                          // OpenFile has logged the path
    }
    if (result == WholeWrite::Failed) {
        LogMessage(L"Error! CLightEmitter::SaveLightEmitterToFile <%s> write failed; the previous file is kept", path);
        return false;
    }
    return true;
}
