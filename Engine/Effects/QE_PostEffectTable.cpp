/*
 * Timed full-screen effects are parsed from a token file into a list of predefinitions, and
 * starting one copies its predefinition into the Running list, where it gets its own clock and
 * colour curve. UpdatePostProcessingEffects advances the clocks, drops finished instances and
 * samples the curves; RenderPostProcessingEffects then draws what is left, each pass reading the
 * image the one before it wrote. Both lists, the effect clock and the game-over pointer live in
 * the shared CPostEffectSystem. Loading has to come before starting by name, and an update before
 * the first draw of a new instance, because the update is what fills its Color.
 */
#include "QE_PostEffectTable.h"
#include "QE_PostEffect.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_TextureList.h"
#include "QE_TokenReader.h"
#include "QE_String.h"

#include <cstring>
#include <cwchar>

namespace {

// First row of a base table whose column 1 equals the text; -1 when none does.
int32_t FindRowByName(int32_t table, const wChar* text)
{
    for (int32_t row = 0; row < GetBaseRowCount(table); row++) {
        // The comparison is exact and case-sensitive. The row number found later serves as an
        // index into EffectShaders or EffectTextures, so those lists must follow the row order of
        // their tables.
        if (wcscmp(QueryFieldString(table, row, 1), text) == 0) {
            return row;
        }
    }
    return -1;
}

// Active, Elapsed and Color are left alone, as they belong to the running instance and not to the
// definition. The curve points are added one by one, so the target's curve should be empty
// beforehand, or old points would stay among the new ones.
void CopyEffect(SPostProcessingEffect* target, const SPostProcessingEffect* source)
{
    target->ShaderIndex = source->ShaderIndex;
    target->Duration = source->Duration;
    target->Permanent = source->Permanent;
    target->SubEffectId = source->SubEffectId;
    target->Param1 = source->Param1;
    target->Param2 = source->Param2;
    target->Param3 = source->Param3;
    target->Param4 = source->Param4;
    target->Param5 = source->Param5;
    target->Param6 = source->Param6;
    target->Texture1 = source->Texture1;
    target->Texture2 = source->Texture2;
    memcpy(target->Name, source->Name, sizeof(target->Name));
    // The terminator is forced so that later string comparisons of the name stop inside the array
    // even when the source filled it completely.
    target->Name[POST_EFFECT_NAME_LENGTH - 1] = 0;
    for (int32_t i = 0; i < ((SPostProcessingEffect*)source)->ColorCurve.GetPointNum(); i++) {
        const SGraphPoint4* point = ((SPostProcessingEffect*)source)->ColorCurve.GetPointPtWithId(i);
        target->ColorCurve.AddPoint(point->time, point->value);
    }
}

// This has to run before the record is deleted from its container, as its curve cannot be reached
// afterwards.
void DestroyEffect(SPostProcessingEffect* effect)
{
    effect->ColorCurve.ReleasePoints();
}

void ReadColorBlock(QE_TokenReader& reader, SPostProcessingEffect* effect)
{
    // The token after "Color:" opens the block and is not interpreted.
    if (!reader.Next() || reader.Is(L"}")) {
        return;
    }
    while (reader.Next()) {
        if (reader.Is(L"}")) {
            return;
        }
        float values[5];
        if (!reader.ReadFloats(values, 5)) {
            LogMessage(L"Error! LoadPostProcessingEffectsPredefinition colour key without five numbers in <%s>",
                       reader.Path());
            continue;
        }
        effect->ColorCurve.AddPoint(values[0], qeFloat4(values[1], values[2], values[3], values[4]));
    }
}

// The field holds row + 1, so that 0 can mean no texture: table row 4 is stored as 5, and both the
// draw and the writer take the 1 off again. A name that matches no row leaves 0.
void ReadTextureField(QE_TokenReader& reader, int32_t* field)
{
    if (!reader.Next()) {
        return;
    }
    *field = 0;
    const int32_t row = FindRowByName(POST_EFFECT_TEXTURE_TABLE, reader.Token());
    if (row >= 0) {
        *field = row + 1;
    }
}

// The plain "Key: value" fields of a record, kept apart from the record (which holds a
// curve object) so that the field table addresses a plain layout.
struct EffectFields {
    float   Duration;
    uint8_t Permanent;
    int32_t SubEffectId;
    float   Params[6];
    wChar   Name[POST_EFFECT_NAME_LENGTH];
};

// The whole set is written each time, so a keyword the record has not given is stored as zero or
// as an empty name. Shader, textures and curve are not touched, which lets them stand anywhere
// between the plain fields.
void StoreFields(SPostProcessingEffect* effect, const EffectFields& fields)
{
    effect->Duration = fields.Duration;
    effect->Permanent = fields.Permanent;
    effect->SubEffectId = fields.SubEffectId;
    float* params[6] = { &effect->Param1, &effect->Param2, &effect->Param3,
                         &effect->Param4, &effect->Param5, &effect->Param6 };
    for (int i = 0; i < 6; i++) {
        *params[i] = fields.Params[i];
    }
    memcpy(effect->Name, fields.Name, sizeof(effect->Name));
}

// One record's keywords, up to its "}" or the end of the file.
void ReadRecord(QE_TokenReader& reader, SPostProcessingEffect* effect)
{
    static const QE_Field table[] = {
        QE_FIELD(L"Duration:", Float, EffectFields, Duration, 1),
        QE_FIELD(L"Permanent:", Bool, EffectFields, Permanent, 1),
        QE_FIELD(L"SubEffectId:", Int32, EffectFields, SubEffectId, 1),
        QE_FIELD(L"Param1:", Float, EffectFields, Params[0], 1),
        QE_FIELD(L"Param2:", Float, EffectFields, Params[1], 1),
        QE_FIELD(L"Param3:", Float, EffectFields, Params[2], 1),
        QE_FIELD(L"Param4:", Float, EffectFields, Params[3], 1),
        QE_FIELD(L"Param5:", Float, EffectFields, Params[4], 1),
        QE_FIELD(L"Param6:", Float, EffectFields, Params[5], 1),
        QE_FIELD(L"Name:", String, EffectFields, Name, POST_EFFECT_NAME_LENGTH),
    };
    EffectFields fields = {};
    // A "{" right after the record's keyword opens its body.
    if (reader.Next() && !reader.Is(L"{")) {
        // The token is already the first keyword here, so it is put back for the loop below.
        reader.Unread();
    }
    while (reader.Next()) {
        if (reader.Is(L"}")) {
            break;
        }
        if (reader.ReadField(table, &fields)) {
            StoreFields(effect, fields);
            continue;
        }
        if (reader.Is(L"Shader:")) {
            if (reader.Next()) {
                const int32_t row = FindRowByName(POST_EFFECT_SHADER_TABLE, reader.Token());
                if (row >= 0) {
                    effect->ShaderIndex = row;
                }
            }
        } else if (reader.Is(L"Texture1:")) {
            ReadTextureField(reader, &effect->Texture1);
        } else if (reader.Is(L"Texture2:")) {
            ReadTextureField(reader, &effect->Texture2);
        } else if (reader.Is(L"Color:")) {
            ReadColorBlock(reader, effect);
        } else {
            // The value behind an unknown keyword is then read as a keyword itself and logged as
            // well, unless it happens to be one.
            LogMessage(L"Error! LoadPostProcessingEffectsPredefinition Wrong Command <%s>", reader.Token());
        }
    }
}

} // namespace

bool LoadPostProcessingEffectsPredefinition(const wChar* path)
{
    CPostEffectSystem* system = GetPostEffectSystem();
    QE_TokenReader reader;
    if (!reader.Open(path)) {
        return false;
    }
    while (reader.Next()) {
        if (reader.Is(L"Postprocessing:")) {
            // The record joins the list before it is read, so one cut short by the end of the file
            // stays there with the values read so far.
            SPostProcessingEffect* effect = system->Predefinitions.AddNew();
            ReadRecord(reader, effect);
        } else if (reader.Is(L"}")) {
            // A closing brace outside a record ends the load; records after it are not read.
            break;
        } else {
            LogMessage(L"Error! LoadPostProcessingEffectsPredefinition Wrong Command2 <%s>", reader.Token());
        }
    }
    return true;
}

// The instance gets its own copy of the values and curve points, so it does not depend on the
// predefinition while it runs. Each call adds another instance with its own clock, even for an
// effect that is already running.
SPostProcessingEffect* AddPostProcessingEffect(const SPostProcessingEffect* predefinition)
{
    if (!predefinition) {
        return nullptr;
    }
    SPostProcessingEffect* effect = GetPostEffectSystem()->Running.AddNew();
    effect->Active = 1;
    effect->Elapsed = 0.0f;
    CopyEffect(effect, predefinition);
    return effect;
}

// Takes the first predefinition with exactly this name; a later record that shares the name cannot
// be started this way.
SPostProcessingEffect* StartPostProcessingEffect(const wChar* name)
{
    CPostEffectSystem* system = GetPostEffectSystem();
    if (!name || !name[0]) {   // a record without a name is never started by name
        return nullptr;
    }
    for (uint32_t i = 0; i < system->Predefinitions.ElementNum(); i++) {
        if (wcscmp(system->Predefinitions[i]->Name, name) == 0) {
            return AddPostProcessingEffect(system->Predefinitions[i]);
        }
    }
    return nullptr;
}

// The pointer kept here is what StopGameOverEffect looks for. It becomes null when no
// predefinition is named GameOver.
SPostProcessingEffect* StartGameOverEffect()
{
    CPostEffectSystem* system = GetPostEffectSystem();
    system->GameOverEffect = StartPostProcessingEffect(L"GameOver");
    return system->GameOverEffect;
}

// The instance is just marked inactive; the next update removes it, even one with a dt of 0.
void StopGameOverEffect()
{
    CPostEffectSystem* system = GetPostEffectSystem();
    for (uint32_t i = 0; i < system->Running.ElementNum(); i++) {
        if (system->Running[i] == system->GameOverEffect) {
            system->GameOverEffect->Active = 0;
            return;
        }
    }
}

// Three passes in a fixed order: clocks and expiry, then removal, then colours, so that curves are
// sampled just for the instances that survive, at their new Elapsed.
void UpdatePostProcessingEffects(float dt)
{
    CPostEffectSystem* system = GetPostEffectSystem();
    // Shared by the running effects and handed to their shaders in slot 1; unlike Elapsed it does
    // not restart when a permanent effect loops.
    system->EffectClock += dt;
    for (uint32_t i = 0; i < system->Running.ElementNum(); i++) {
        SPostProcessingEffect* effect = system->Running[i];
        if (!effect->Active) {
            continue;
        }
        effect->Elapsed += dt;
        // The limit itself still counts as running: with a Duration of 2.0 an effect at 2.0 stays,
        // and one at 2.1 ends or, if permanent, starts over at 0 and drops the extra 0.1.
        if (effect->Elapsed > effect->Duration) {
            if (effect->Permanent) {
                effect->Elapsed = 0.0f;
            } else {
                effect->Active = 0;
            }
        }
    }
    // Runs backwards so that taking out entry i does not move the entries still to be visited.
    for (int32_t i = (int32_t)system->Running.ElementNum() - 1; i >= 0; i--) {
        SPostProcessingEffect* effect = system->Running[(uint32_t)i];
        if (effect->Active) {
            continue;
        }
        if (effect == system->GameOverEffect) {
            // Left in place, the pointer could match a later instance that gets the same address,
            // and StopGameOverEffect would end the wrong effect.
            system->GameOverEffect = nullptr;
        }
        DestroyEffect(effect);
        system->Running.DeletePointer(i);
    }
    for (uint32_t i = 0; i < system->Running.ElementNum(); i++) {
        SPostProcessingEffect* effect = system->Running[i];
        const qeFloat4 colour = effect->ColorCurve.GetValue(effect->Elapsed);
        effect->Color[0] = colour.x;
        effect->Color[1] = colour.y;
        effect->Color[2] = colour.z;
        effect->Color[3] = colour.w;
    }
}

void ReleasePostProcessingEffects()
{
    CPostEffectSystem* system = GetPostEffectSystem();
    for (uint32_t i = 0; i < system->Predefinitions.ElementNum(); i++) {
        DestroyEffect(system->Predefinitions[i]);
    }
    system->Predefinitions.DeleteAllPointers();
    for (uint32_t i = 0; i < system->Running.ElementNum(); i++) {
        DestroyEffect(system->Running[i]);
    }
    system->Running.DeleteAllPointers();
    system->GameOverEffect = nullptr;
}

// An effect without duration is drawn at its end state rather than dividing by zero.
float PostEffectProgress(const SPostProcessingEffect* effect)
{
    if (effect->Duration <= 0.0f) {
        return 1.0f;
    }
    // After an update Elapsed is not above Duration, so the result lies in 0 to 1: 0.5 of 2.0
    // seconds gives 0.25.
    return effect->Elapsed / effect->Duration;
}

void FillEffectConstants(float slots[36], const SPostProcessingEffect* effect, float clock)
{
    memset(slots, 0, 36 * sizeof(float));
    slots[0] = PostEffectProgress(effect);
    slots[1] = clock;
    slots[2] = effect->Param5;
    slots[3] = effect->Param6;
    memcpy(&slots[4], effect->Color, 4 * sizeof(float));
    slots[8] = effect->Param1;
    slots[9] = effect->Param2;
    slots[10] = effect->Param3;
    slots[11] = effect->Param4;
    // The integer's bits are copied, not converted to a float, so the shader has to read an
    // integer at byte offset 56. The slots not set here stay 0.
    memcpy(&slots[14], &effect->SubEffectId, sizeof(int32_t));
}

// Kind 0 runs in every state. Kind 1, for example, needs state 4, while kind 2 runs in states 4
// and 1.
bool PostEffectPassRuns(int32_t applicationKind, int32_t gameFlowState)
{
    if (applicationKind == 0) {
        return true;
    }
    return gameFlowState == 4 || (applicationKind == 2 && gameFlowState == 1);
}

int32_t RenderPostProcessingEffects()
{
    CPostEffectSystem* system = GetPostEffectSystem();
    RenderDevice* device = GetRenderDevice();
    ID3D11DeviceContext* context = device->Context;
    if (!context || !PostEffectPassRuns(QEngine->ApplicationKind, system->GameFlowState)) {
        return 0;
    }
    context->PSSetSamplers(2, 1, &device->g_pSamplerLinear);
    int32_t drawn = 0;
    for (uint32_t i = 0; i < system->Running.ElementNum(); i++) {
        const SPostProcessingEffect* effect = system->Running[i];
        // A ShaderIndex outside the list is replaced by the error shader instead of being used as
        // an index.
        int32_t shader = ErrorShaderNumber;
        if (effect->ShaderIndex >= 0 && (uint32_t)effect->ShaderIndex < system->EffectShaders.ElementNum()) {
            shader = *system->EffectShaders[(uint32_t)effect->ShaderIndex];
        }
        // An effect whose shader is not there is passed over; the images alternate by
        // the effects drawn, which is how the caller finds the result.
        const ShaderEntry* entry = GetShaderForDraw(shader, L"RenderPostProcessingEffects");
        if (!entry) {
            continue;
        }
        // The first effect drawn reads target 8 and writes 0, the second reads 0 and writes 8.
        // Going by i instead would make the effect after a skipped one read the older image.
        const int32_t source = (drawn % 2) == 0 ? 8 : 0;
        const int32_t target = source == 8 ? 0 : 8;
        ID3D11ShaderResourceView* none = nullptr;
        // Slot 0 may still hold the image about to be written, and Direct3D 11 does not keep one
        // resource bound for reading and writing at once.
        context->PSSetShaderResources(0, 1, &none);
        context->OMSetRenderTargets(1, &system->Targets[target].RenderTargetView, nullptr);
        context->PSSetShaderResources(0, 1, &system->Targets[source].ShaderResourceView);
        const int32_t textures[2] = { effect->Texture1, effect->Texture2 };
        // Texture1 goes to pixel slot 1 and Texture2 to slot 5. The stored number 1 means list
        // entry 0.
        const UINT slots[2] = { 1, 5 };
        for (int t = 0; t < 2; t++) {
            if (textures[t] > 0 && (uint32_t)textures[t] <= system->EffectTextures.ElementNum()) {
                ID3D11ShaderResourceView** view = GetTextureView(*system->EffectTextures[(uint32_t)textures[t] - 1]);
                context->PSSetShaderResources(slots[t], 1, view);
            }
        }
        float constants[36];
        FillEffectConstants(constants, effect, system->EffectClock);
        if (system->EffectConstants) {
            context->UpdateSubresource(system->EffectConstants, 0, nullptr, constants, 0, 0);
        }
        context->PSSetConstantBuffers(0, 1, &system->EffectConstants);
        context->IASetInputLayout(entry->InputLayout);
        context->VSSetShader(entry->VertexShader, nullptr, 0);
        context->PSSetShader(entry->PixelShader, nullptr, 0);
        const UINT stride = 20;
        const UINT offset = 0;
        context->IASetVertexBuffers(0, 1, &system->QuadVertexBuffer, &stride, &offset);
        context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP);
        const float factor[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
        context->OMSetBlendState(device->g_pBlendState_NoBlend, factor, 0xffffffff);
        context->Draw(4, 0);
        context->PSSetShaderResources(0, 1, &none);
        drawn++;
    }
    // Without this the strip topology would stay set in the context for later draws.
    context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    return drawn;
}

namespace {

// Column 1 of the row, or "NONE" when the row does not resolve (the look-up has logged it).
const wChar* RowNameOrNone(int32_t table, int32_t row)
{
    const wChar* text = QueryFieldString(table, row, 1);
    // A text with a line break is refused too, since written out it would split the line of its
    // key.
    return text && text[0] && !wcschr(text, L'\n') ? text : L"NONE";
}

}   // namespace

/*
================
SavePostProcessingEffectsPredefinition

Every value the reader takes as one token is written as one token, so that no record
shifts the keys of the records after it.
================
*/
bool SavePostProcessingEffectsPredefinition(const CContainer<SPostProcessingEffect>& definitions, const wChar* path)
{
    QE_FileIO file;
    if (!path || file.OpenFile(path, L"w,ccs=UNICODE") != 0) {
        return false;
    }
    for (uint32_t i = 0; i < definitions.ElementNum(); i++) {
        SPostProcessingEffect* e = definitions[i];
        file.Print(L"%s\n%s\n", L"Postprocessing:", L"{");
        // An empty name gets no line, because the keyword would stand without a value and the next
        // token, Shader:, would be taken as the name.
        if (e->Name[0]) {
            wChar name[POST_EFFECT_NAME_LENGTH];
            if (MakeSingleToken(e->Name, name, POST_EFFECT_NAME_LENGTH)) {
                LogMessage(L"Error! SavePostProcessingEffectsPredefinition name <%s> holds blanks, written as <%s>",
                           e->Name, name);
            }
            file.Print(L"\t%s\t%s\n", L"Name:", name);
        }
        file.Print(L"\t%s\t%s\n", L"Shader:", RowNameOrNone(POST_EFFECT_SHADER_TABLE, e->ShaderIndex));
        // %f keeps six decimals, so 0.1234567 comes back as 0.123457.
        file.Print(L"\t%s\t%f\n", L"Duration:", (double)e->Duration);
        file.Print(L"\t%s\t%d\n", L"Permanent:", e->Permanent == 1 ? 1 : 0);
        file.Print(L"\t%s\t%d\n", L"SubEffectId:", e->SubEffectId);
        const float params[6] = { e->Param1, e->Param2, e->Param3, e->Param4, e->Param5, e->Param6 };
        static const wChar* const PARAM_KEYS[6] = { L"Param1:", L"Param2:", L"Param3:",
                                                    L"Param4:", L"Param5:", L"Param6:" };
        for (int k = 0; k < 6; k++) {
            file.Print(L"\t%s\t%f\n", PARAM_KEYS[k], (double)params[k]);
        }
        file.Print(L"\t%s\t%s\n", L"Texture1:", RowNameOrNone(POST_EFFECT_TEXTURE_TABLE, e->Texture1 - 1));
        file.Print(L"\t%s\t%s\n", L"Texture2:", RowNameOrNone(POST_EFFECT_TEXTURE_TABLE, e->Texture2 - 1));
        file.Print(L"\t%s\n\t%s\n", L"Color:", L"{");
        for (int32_t k = 0; k < e->ColorCurve.GetPointNum(); k++) {
            const SGraphPoint4* point = e->ColorCurve.GetPointPtWithId(k);
            // The leading k is the key number ReadColorBlock skips; without it the time would be
            // skipped instead and the key would be one number short.
            file.Print(L"\t\t%d\t%f\t%f\t%f\t%f\t%f\n", k, (double)point->time, (double)point->value.x,
                       (double)point->value.y, (double)point->value.z, (double)point->value.w);
        }
        file.Print(L"\t%s\n", L"}");
        file.Print(L"%s\n", L"}");
    }
    return file.FinishWholeFile(L"SavePostProcessingEffectsPredefinition", path);
}
