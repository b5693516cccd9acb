// The shader sort list ("Data\Shaders\EditorShaderSort.txt"), the current shader kind and
// the caption files "<data>\Shaders\MEParamNames\<stem>.cfg" of the material panel.
#include "PanelMaterialParam.h"
#include "ShadewrightState.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_ShaderList.h"
#include "QE_String.h"
#include "QE_Windows.h"

#include <cwchar>

// Owns its entries; ReleaseEditorShaderSort deletes them.
static CContainer<ShaderSortEntry> ShaderSortList(150, 150);
static int32_t                     CurrentShaderKind = SHADER_KIND_PBR;
// Compared by address and never read through. It keeps the captions from being read from disk
// again while the same shader stays selected.
static const ShaderEntry*          LastCaptionShader = nullptr;

static const wChar* const ShaderSortFile = L"Data\\Shaders\\EditorShaderSort.txt";

// The row order is shared: ReadShaderCaptionFile fills captions[i] for row i, and
// SetShaderParamCaptions puts it into the box of that same row.
static const ShaderCaptionRow CaptionRows[SHADER_CAPTION_ROWS] = {
    { L"EDB_CAPTION_NORMALSCALE", L"NormalScale:", L"NormalScale" },
    { L"EDB_CAPTION_SPECULARLEVEL", L"SpecularLvl:", L"SpecularLvl" },
    { L"EDB_CAPTION_GLOSSINESS", L"Glossiness:", L"Glossiness" },
    { L"EDB_CAPTION_GLOSSMAPPOWER", L"GlossMapPwr:", L"GlossMapPwr" },
    { L"EDB_CAPTION_GLOSSMAPOFFSET", L"GlossMapOffset:", L"GlossMapOffset" },
    { L"EDB_CAPTION_METALNESS", L"Metalness:", L"Metalness" },
    { L"EDB_CAPTION_ALPHA_TEST_TRESHOLD", L"AlphaTest_Treshold:", L"AlphaTest_Treshold" },
    { L"EDB_CAPTION_PRBPARAMS", L"P_B_R______P_A_R_A_M_S:", L"P_B_R______P_A_R_A_M_S" },
    { L"EDB_CAPTION_SELFILLUMINATION", L"SELF_-_ILLUMINATION:", L"ILLUMINATION" },
    { L"EDB_CAPTION_SIMULTIPLIER", L"SIMultiplier:", L"SI_Multiplier" },
    { L"EDB_CAPTION_SILEVEL", L"SILevel:", L"SI_Level" },
    { L"EDB_CAPTION_ALPHA", L"Alpha:", L"Alpha" },
    { L"EDB_CAPTION_COLOR_FLOAT3", L"Color:", L"Color" },
};

CContainer<ShaderSortEntry>& GetShaderSortList()
{
    return ShaderSortList;
}

int32_t GetCurrentShaderKind()
{
    return CurrentShaderKind;
}

void SetCurrentShaderKind(int32_t kind)
{
    CurrentShaderKind = kind;
}

const ShaderCaptionRow* GetShaderCaptionRows()
{
    return CaptionRows;
}

// The position in the list is the kind's number, so "PBR_LM" gives 2 and new keywords must keep
// the order. The match is case-sensitive; a null or unknown keyword gives SHADER_KIND_PBR.
int32_t ShaderKindFromKeyword(const wChar* keyword)
{
    static const wChar* const keywords[] = { L"PBR", L"PBR_TESS", L"PBR_LM", L"PBR_DET", L"PBR_TESS_DET",
                                             L"PBR_LM_DET", L"PBR_TRANSPEX" };
    for (int32_t kind = 0; kind < (int32_t)(sizeof(keywords) / sizeof(keywords[0])); kind++) {
        if (keyword && wcscmp(keyword, keywords[kind]) == 0) {
            return kind;
        }
    }
    return SHADER_KIND_PBR;
}

/*
================
ReadEditorShaderSortFile

Blocks "Shader { Name: n Sort: k }"; an entry is made at its "Sort:" with the name read
last (the name buffer outlives its block), so "Sort:" before any "Name:" gives an empty
name. A file that ends inside a block ends the block.
================
*/
int32_t ReadEditorShaderSortFile(const wChar* path)
{
    QE_FileIO file;
    if (file.OpenFile(path, L"r") != 0) {
        return 0;
    }
    static wChar token[FILEIO_TOKEN_CAPACITY];
    wChar name[SHADER_SORT_NAME] = {};
    int32_t added = 0;
    bool inBlock = false;
    while (file.ioScanFile(L"%s", token)) {
        if (!inBlock) {
            // Outside a block every token but "Shader" is skipped. The "{" that follows is read as
            // a token inside the block, where it matches no keyword and is passed over.
            inBlock = wcscmp(token, L"Shader") == 0;
            continue;
        }
        if (wcscmp(token, L"}") == 0) {
            inBlock = false;
        } else if (wcscmp(token, L"Name:") == 0) {
            if (!file.ioScanFile(L"%s", token)) {
                break;
            }
            // The token buffer is overwritten by the next read, so the name is copied out; a
            // longer name is cut to fit.
            wcsncpy(name, token, SHADER_SORT_NAME - 1);
            name[SHADER_SORT_NAME - 1] = 0;
        } else if (wcscmp(token, L"Sort:") == 0) {
            if (!file.ioScanFile(L"%s", token)) {
                break;
            }
            ShaderSortEntry* entry = new ShaderSortEntry();
            wmemset(entry->Name, 0, SHADER_SORT_NAME);
            wcsncpy(entry->Name, name, SHADER_SORT_NAME - 1);
            // "Shader { Name: a.fx Sort: PBR_LM }" ends up as the entry "a.fx" with kind 2.
            entry->Kind = ShaderKindFromKeyword(token);
            ShaderSortList.Add(entry);
            added++;
        }
    }
    file.CloseFile();
    return added;
}

// Entries are appended, so loading twice without a release in between doubles the list.
void LoadEditorShaderSort()
{
    ReadEditorShaderSortFile(ShaderSortFile);
}

void ReleaseEditorShaderSort()
{
    ShaderSortList.DeleteAllPointers();
    CurrentShaderKind = SHADER_KIND_PBR;
    // Forgotten too, because a shader loaded later could get the same address and would then be
    // taken for the one already captioned.
    LastCaptionShader = nullptr;
}

// Ignores case and runs through the whole list, so the last of several entries with one name
// decides the kind. Without a match, or with a null name, the current kind stays and false is
// returned.
bool LookUpShaderSort(const wChar* fileName)
{
    bool matched = false;
    for (uint32_t i = 0; fileName && i < ShaderSortList.ElementNum(); i++) {
        if (_wcsicmp(ShaderSortList[i]->Name, fileName) == 0) {
            CurrentShaderKind = ShaderSortList[i]->Kind;
            ReposShadewrightPropsPanel(0.0f);
            matched = true;
        }
    }
    return matched;
}

// The buffer must hold SHADER_FILE_STEM characters. "Data\Shaders\a.b.fx" gives "a.b": only the
// last extension is dropped. A null path gives an empty stem.
wChar* GetFileStem(const wChar* path, wChar* out)
{
    const wChar* name = path ? path : L"";
    if (const wChar* slash = wcsrchr(name, L'\\')) {
        name = slash + 1;
    }
    copywchar(name, SHADER_FILE_STEM, out);
    // Searched after the folder part is gone, so a dot in a folder name cannot cut the path.
    if (wChar* dot = wcsrchr(out, L'.')) {
        *dot = 0;
    }
    return out;
}

bool ReadShaderCaptionFile(const wChar* path, wChar (*captions)[SHADER_CAPTION_TEXT])
{
    // Cleared before the file is opened, so a keyword the file lacks leaves an empty caption, not
    // the default one.
    for (int i = 0; i < SHADER_CAPTION_ROWS; i++) {
        captions[i][0] = 0;
    }
    QE_FileIO file;
    if (file.OpenFile(path, L"r") != 0) {
        return false;
    }
    static wChar token[FILEIO_TOKEN_CAPACITY];
    while (file.ioScanFile(L"%s", token)) {
        for (int i = 0; i < SHADER_CAPTION_ROWS; i++) {
            if (wcscmp(token, CaptionRows[i].Keyword) != 0) {
                continue;
            }
            // The token after a keyword is its caption, so a caption is a single token; a keyword
            // at the very end of the file leaves its caption empty.
            if (file.ioScanFile(L"%s", token)) {
                wcsncpy(captions[i], token, SHADER_CAPTION_TEXT - 1);
                captions[i][SHADER_CAPTION_TEXT - 1] = 0;
            }
            // The token buffer now holds the caption text, which must not be compared with the
            // remaining keywords.
            break;
        }
    }
    file.CloseFile();
    return true;
}

/*
================
SetShaderParamCaptions

The shader is remembered before the panel is asked for, so a shader first met while the
panel is hidden keeps its captions unapplied until another shader has been shown.
================
*/
void SetShaderParamCaptions(const ShaderEntry* shader)
{
    if (!shader || shader == LastCaptionShader) {
        return;
    }
    LastCaptionShader = shader;
    CGuiPanel* panel = EditorPanel(EP_MATERIAL);
    if (!panel || !panel->Visible) {
        return;
    }
    wChar stem[SHADER_FILE_STEM];
    wChar path[SHADER_FILE_STEM];
    FormatString(path, L"%s\\Shaders\\MEParamNames\\%s.cfg", QEngine ? QEngine->DataFolder : L"Data",
                 GetFileStem(shader->Path, stem));
    wChar captions[SHADER_CAPTION_ROWS][SHADER_CAPTION_TEXT];
    // The captions array is not initialised, so it may be read only when fromFile is true. The
    // choice is made for the whole panel: either all captions come from the file or all are
    // defaults.
    const bool fromFile = CanOpenFile(path) && ReadShaderCaptionFile(path, captions);
    for (int i = 0; i < SHADER_CAPTION_ROWS; i++) {
        panel->GetEditBox(CaptionRows[i].Box)->SetText(fromFile ? captions[i] : CaptionRows[i].Default, true);
    }
}
