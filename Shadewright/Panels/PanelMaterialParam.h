#pragma once
// The material panel (editor panel 5): the shader sort list that gives a shader file its
// kind, the captions a shader may give the generic rows, the layout that shows the rows of
// the current kind, and the panel that binds its controls to the shown mesh's materials.
//
// The shown mesh is the editor state's selected mesh id; the panel keeps no copy of the
// material: its edit boxes are the working values, copied into the material every frame
// while the panel is visible.

#include "QE_Types.h"
#include "QE_Container.h"

#include <cstdint>

class CMaterial;
class QE_Mesh;
class QE_AssemblyMesh;
struct MeshInstance;
struct ShaderEntry;

// Shader kinds: the keywords of the sort file.
enum EditorShaderKind : int32_t {
    SHADER_KIND_PBR = 0, SHADER_KIND_PBR_TESS = 1, SHADER_KIND_PBR_LM = 2, SHADER_KIND_PBR_DET = 3,
    SHADER_KIND_PBR_TESS_DET = 4, SHADER_KIND_PBR_LM_DET = 5, SHADER_KIND_PBR_TRANSPEX = 6,
};

const int SHADER_SORT_NAME      = 256;
const int SHADER_FILE_STEM      = 260;
const int SHADER_CAPTION_TEXT   = 64;
const int SHADER_CAPTION_ROWS   = 13;
const int MATERIAL_ROW_TEXT     = 32;          // "Material_%d_(%s)" is cut to 31 characters
const int32_t TEXTURE_ID_RENDER_TARGET_FIRST = 100000;

struct ShaderSortEntry {
    wChar   Name[SHADER_SORT_NAME];            // file name with extension, compared case-insensitively
    int32_t Kind;
};
CONTAINER_ELEMENT_STRUCT(ShaderSortEntry);

// The sort list, filled once at start; the current shader kind (0 at start).
CContainer<ShaderSortEntry>& GetShaderSortList();
int32_t  GetCurrentShaderKind();
void     SetCurrentShaderKind(int32_t kind);
// A kind keyword's value; any other text is 0 ("PBR").
int32_t  ShaderKindFromKeyword(const wChar* keyword);
// Reads "Data\Shaders\EditorShaderSort.txt" into the list (nothing when it cannot be opened).
void     LoadEditorShaderSort();
// The same for any sort file: the entries it appends (the list is not emptied).
int32_t  ReadEditorShaderSortFile(const wChar* path);
void     ReleaseEditorShaderSort();
// For a shader file name with extension: every matching entry, in list order, sets the
// current kind and lays the panel out anew, so the last match decides; no match changes
// nothing. True when an entry matched.
bool     LookUpShaderSort(const wChar* fileName);
// The file name of a path without its folders and its extension, into out (260 characters).
wChar*   GetFileStem(const wChar* path, wChar* out);

// The caption rows: edit box, keyword of the caption file, default caption.
struct ShaderCaptionRow {
    const wChar* Box;
    const wChar* Keyword;
    const wChar* Default;
};
const ShaderCaptionRow* GetShaderCaptionRows();   // SHADER_CAPTION_ROWS rows
// Applies the caption file "<data>\Shaders\MEParamNames\<stem>.cfg" of the shader to the
// thirteen caption boxes; nothing for null or for the shader applied last.
void     SetShaderParamCaptions(const ShaderEntry* shader);
// Reads a caption file: each keyword's text (later lines win), empty for keywords it lacks.
bool     ReadShaderCaptionFile(const wChar* path, wChar (*captions)[SHADER_CAPTION_TEXT]);

// The layout: the running rows of the conditional groups, the content height and the
// panel's height and scroll range for a screen.
struct MaterialPanelRows {
    int32_t N, M, K, J, S;                     // the first rows of the groups (see the layout)
    float   ContentHeight;                     // 18 (s + 8) + 28
};
MaterialPanelRows MaterialPanelRowsForKind(int32_t kind);
void     MaterialPanelHeight(float contentHeight, float screenHeight, float* panelHeight, int32_t* scrollRange);
void     ReposShadewrightPropsPanel(float offset);

// The panel.
struct MaterialPanelState {
    int32_t CurrentMaterial = 0;               // index into the shown mesh's material list
    uint8_t FirstShow = 1;
};
MaterialPanelState& GetMaterialPanelState();
void ShowShadewrightPropsPanel();
void RefreshShadewrightPBRPropsPanel();
void UpdateShadewrightPBRPropsPanel();

// The material being edited (the current index of the shown mesh's list), or null.
CMaterial* GetEditedMaterial(QE_Mesh** mesh = nullptr);
// A new texture entry with the defaults (id 0, crop 0 1 0 1, tile 1 1, slot 0, type -1).
class CMaterialTexture;
CMaterialTexture* AddMaterialTexture(CContainer<CMaterialTexture>& textures);
// Copies every value the material file stores, the shader and the textures (taking a use of
// each), but not the name or the instanced shader; nothing when both are the same.
CMaterial* CopyMaterial(CMaterial* destination, const CMaterial* source);
// The same by material table index (the toolbar's form: source first).
void       CopyMaterial(uint32_t sourceMaterial, uint32_t destinationMaterial);
// The level-of-detail walk's callback: the context's first call (the element's main mesh) is
// passed over, every later mesh's first material becomes a copy of the source.
struct CopyMaterialContext {
    const CMaterial* Source = nullptr;
    int32_t          Counter = -1;
};
void CopyMaterialToOtherLODs(QE_AssemblyMesh* element, int32_t lod, QE_Mesh* mesh, MeshInstance* instance, void* context);
// The specular level as stored (within 0 to 1).
float ClampSpecularLevel(float value);
// A volumetric shader's (specular, glossiness, gloss power) made unit length; zero stays zero.
void  NormaliseVolumetricTriple(float* values);
struct CBMaterialPBR;
// The PBR constants a volumetric shader's mesh receives from the panel: 0, specular level,
// glossiness, gloss map power, gloss map offset, diffuse reflect, normal scale, 0, alpha test
// threshold, 0, 0, 1, 1, 0, 0, 0.
void  VolumetricPbrRecord(const CMaterial& material, CBMaterialPBR* record);
