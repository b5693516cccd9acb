// The ".anisys" reader: builds an animation system's graph and variables from text.

#include "QE_AnimationSystem.h"
#include "QE_FileIO.h"
#include "QE_FilePackage.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"
#include "QE_Mutex.h"
#include "QE_TokenReader.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Names in this format are cut with the engine's copy line.
void CopyName(const wChar* source, wChar* destination, int capacity)
{
    size_t length = wcslen(source);
    if (length >= (size_t)capacity) {
        LogMessage(L"Error, void copywchar(), Str1Source larger than destination<%s>", source);
        length = (size_t)capacity - 1;
    }
    memcpy(destination, source, length * sizeof(wChar));
    destination[length] = 0;
}

int32_t ToInt(const wChar* token)
{
    return (int32_t)wcstol(token, nullptr, 10);
}

float ToFloat(const wChar* token)
{
    return (float)wcstod(token, nullptr);
}

// Names are kept to what the node's field holds (49 characters) and looked up so: a node
// named at the full width, as the editor names them, is one node however often it is named.
SkinNode* FindOrAddNode(AnimationSystemRuntime* r, const wChar* name)
{
    wChar kept[SKIN_NODE_NAME];
    CopyName(name, kept, SKIN_NODE_NAME);
    SkinNode* node = r->FindNode(kept);
    if (!node) {
        node = r->Nodes.AddNew();
        memcpy(node->Name, kept, sizeof(kept));
    }
    return node;
}

// One "XStack:" block: "KeyName:" name, then "Value:" and the value.
void ReadStack(QE_TokenReader* in, AnimationSystemRuntime* r, int kind)
{
    while (in->Next() && !in->Is(L"}")) {
        if (!in->Is(L"KeyName:") || !in->Next()) {
            continue;
        }
        wChar name[GLOBAL_VARIABLE_NAME];
        CopyName(in->Token(), name, GLOBAL_VARIABLE_NAME);
        if (!in->Next() || !in->Next()) {
            return;
        }
        const wChar* value = in->Token();
        if (kind == 0) {
            r->AddBool(name, ToInt(value) != 0);
        } else if (kind == 1) {
            r->AddFloat(name, ToFloat(value));
        } else if (kind == 2) {
            r->AddInt(name, ToInt(value));
        } else {
            wChar text[GLOBAL_VARIABLE_TEXT];
            CopyName(value, text, GLOBAL_VARIABLE_TEXT);
            r->AddText(name, text);
        }
    }
}

void ReadGlobalStack(QE_TokenReader* in, AnimationSystemRuntime* r)
{
    while (in->Next() && !in->Is(L"}")) {
        const int kind = in->Is(L"BoolStack:") ? 0 : in->Is(L"FloatStack:") ? 1 : in->Is(L"IntStack:") ? 2
                       : in->Is(L"wCharStack:")                             ? 3
                                                                            : -1;
        if (kind >= 0) {
            ReadStack(in, r, kind);
        }
    }
}

// One "Condition:" operand block.
void ReadOperand(QE_TokenReader* in, AnimationSystemRuntime* r, ConditionData* operand)
{
    while (in->Next() && !in->Is(L"}")) {
        if (in->Is(L"GlobalKeyName:")) {
            wChar name[GLOBAL_VARIABLE_NAME];
            if (!in->Next()) {
                return;
            }
            CopyName(in->Token(), name, GLOBAL_VARIABLE_NAME);
            if (!in->Next()) {
                return;
            }
            if (in->Is(L"int")) {
                operand->SetConditionValue(r, name, typeid(int32_t));
            } else if (in->Is(L"float")) {
                operand->SetConditionValue(r, name, typeid(float));
            } else if (in->Is(L"wChar")) {
                operand->SetConditionValue(r, name, typeid(wChar));
            } else if (in->Is(L"bool")) {
                operand->SetConditionValue(r, name, typeid(bool));
            }
        } else if (in->Is(L"IntValue:") || in->Is(L"FloatValue:") || in->Is(L"wCharValue:") || in->Is(L"boolValue:")) {
            const int kind = in->Is(L"IntValue:") ? 0 : in->Is(L"FloatValue:") ? 1 : in->Is(L"wCharValue:") ? 2 : 3;
            if (!in->Next()) {
                return;
            }
            if (in->Is(L"nullptr")) {
                continue;
            }
            if (kind == 0) {
                operand->SetInt(ToInt(in->Token()));
            } else if (kind == 1) {
                operand->SetFloat(ToFloat(in->Token()));
            } else if (kind == 2) {
                operand->SetText(in->Token());
            } else {
                operand->SetBool(ToInt(in->Token()) != 0);
            }
        }
    }
}

void ReadOnCondition(QE_TokenReader* in, AnimationSystemRuntime* r, Condition* condition)
{
    wChar name[GLOBAL_VARIABLE_NAME];
    if (!in->Next()) {
        return;
    }
    CopyName(in->Token(), name, GLOBAL_VARIABLE_NAME);
    if (!in->Next()) {
        return;
    }
    if (in->Is(L"bool")) {
        if (in->Next()) {
            condition->CreateOnConditionEvent(r, name, ToInt(in->Token()) != 0);
        }
    } else if (in->Is(L"int")) {
        if (!in->Next()) {
            return;
        }
        if (in->Is(L"rand")) {
            int32_t low = 0;
            int32_t high = 0;
            if (in->ReadInt(&low) && in->ReadInt(&high)) {
                condition->CreateOnConditionEvent(r, name, low, high);
            }
        } else {
            condition->CreateOnConditionEvent(r, name, ToInt(in->Token()));
        }
    } else {
        LogMessage(L"Error, QE_RESULT AnimationSystem::LoadAnimationSystem(QE_FileIO* ioFile), OnCondition: type <%s> not implemented",
                   in->Token());
    }
}

// One condition block (the inner "Conditions:").
void ReadCondition(QE_TokenReader* in, AnimationSystemRuntime* r, Condition* condition)
{
    int operand = 0;
    while (in->Next() && !in->Is(L"}")) {
        if (in->Is(L"ConditionOperator:")) {
            if (!in->Next()) {
                return;
            }
            const wChar* op = in->Token();
            if (!wcscmp(op, L"==") || !wcscmp(op, L"=")) {
                condition->Operator = COP_Equal;
            } else if (!wcscmp(op, L"!=")) {
                condition->Operator = COP_NotEqual;
            } else if (!wcscmp(op, L">")) {
                condition->Operator = COP_Greater;
            } else if (!wcscmp(op, L">=")) {
                condition->Operator = COP_GreaterOrEqual;
            } else if (!wcscmp(op, L"<")) {
                condition->Operator = COP_Less;
            } else if (!wcscmp(op, L"<=")) {
                condition->Operator = COP_LessOrEqual;
            }
        } else if (in->Is(L"Condition:")) {
            ReadOperand(in, r, operand == 0 ? &condition->Left : &condition->Right);
            operand++;
        } else if (in->Is(L"OnCondition:")) {
            ReadOnCondition(in, r, condition);
        }
    }
}

void ReadTransition(QE_TokenReader* in, AnimationSystemRuntime* r, Transition* transition)
{
    while (in->Next() && !in->Is(L"}")) {
        if (in->Is(L"NextNodeName:") || in->Is(L"NextClipName:")) {
            if (in->Next()) {
                transition->Next = FindOrAddNode(r, in->Token());
            }
        } else if (in->Is(L"ParentNodeName:") || in->Is(L"ParentClipName:")) {
            if (in->Next()) {
                transition->Parent = FindOrAddNode(r, in->Token());
            }
        } else if (in->Is(L"PlayDirection:")) {
            if (in->Next()) {
                if (in->Is(L"Forward")) {
                    transition->PlayDirection = 1;
                } else if (in->Is(L"Backward")) {
                    transition->PlayDirection = 0;
                }
            }
        } else if (in->Is(L"TransitionDuration:")) {
            in->ReadFloat(&transition->Duration);
        } else if (in->Is(L"TransitionUpdateInterval:")) {
            if (in->Next()) {
                if (in->Is(L"checkEveryUpdate")) {
                    transition->UpdateInterval = 0;
                } else if (in->Is(L"checkOnAnimationEnd")) {
                    transition->UpdateInterval = 1;
                } else {
                    LogMessage(L"Error! LoadAnimationSystem TransitionUpdateInterval <%s> not implemented", in->Token());
                    transition->UpdateInterval = 0;
                }
            }
        } else if (in->Is(L"updateRootBone:")) {
            int32_t flag = 1;
            if (in->ReadInt(&flag)) {
                transition->RootBone = flag != 0;
            }
        } else if (in->Is(L"Conditions:")) {
            while (in->Next() && !in->Is(L"}")) {
                if (in->Is(L"Conditions:")) {
                    ReadCondition(in, r, transition->Conditions.AddNew());
                }
            }
        }
    }
}

void ReadSkinNode(QE_TokenReader* in, AnimationSystem* system, SkinNode* node, const wChar* path)
{
    AnimationSystemRuntime* r = &system->Runtime;
    while (in->Next() && !in->Is(L"}")) {
        if (in->Is(L"AnimationClipName:")) {
            if (!in->Next()) {
                return;
            }
            AnimationSet* set = system->GetSet();
            node->Clip = set ? set->GetAnimation(in->Token()) : nullptr;
            const wChar* meshName = system->Mesh ? system->Mesh->FileName : L"";
            if (!node->Clip) {
                LogMessage(L"Error! LoadAnimationSystem animation with name <%s> doesn't exist in anisys: <%s> Mesh: <%s>",
                           in->Token(), path, meshName);
            } else if (node->Clip->Name[0] < 32 || node->Clip->Name[0] > 128) {
                LogMessage(L"Error! LoadAnimationSystem animation name is broken <%s> doesn't exist in anisys: <%s> Mesh: <%s>",
                           in->Token(), path, meshName);
            }
        } else if (in->Is(L"CheckForNextAnimInterval:")) {
            if (in->Next()) {
                if (in->Is(L"checkOnAnimationEnd")) {
                    node->CheckMode = 1;
                } else if (in->Is(L"checkEveryUpdate")) {
                    node->CheckMode = 0;
                }
            }
        } else if (in->Is(L"ClipDuration:")) {
            in->ReadFloat(&node->ClipDuration);
        } else if (in->Is(L"Transitions:")) {
            while (in->Next() && !in->Is(L"}")) {
                if (in->Is(L"Transition:")) {
                    ReadTransition(in, r, node->Transitions.AddNew());
                }
            }
        }
    }
}

}   // namespace

/*
================
AnimationSystem::ParseAnimationSystem

Every token the format does not expect is passed over one at a time, so "{" tokens and
unknown keys fall through; a "}" at the top level ends the system.
================
*/
int32_t AnimationSystem::ParseAnimationSystem(QE_TokenReader* in, const wChar* path)
{
    AnimationSystemRuntime* r = GlobalConstants;
    if (!r) {
        return 1;
    }
    r->CurrentNode = nullptr;
    r->QueuedNode = nullptr;
    r->Clock = 0;
    r->NodeStack.DeleteAllPointers();
    r->Nodes.DeleteAllPointers();
    r->ClearVariables();
    uint32_t declared = 0;                     // nodes of a "SkinNode:" line, first in the list, in the file's order
    while (in->Next() && !in->Is(L"}")) {
        if (in->Is(L"Version:")) {
            in->ReadInt(&Version);
        } else if (in->Is(L"GlobalStack:")) {
            ReadGlobalStack(in, r);
        } else if (in->Is(L"SkinNodes:")) {
            while (in->Next() && !in->Is(L"}")) {
                if (in->Is(L"SkinNode:") && in->Next()) {
                    SkinNode* node = FindOrAddNode(r, in->Token());
                    // A node a transition named before its own line moves up to the place of its
                    // line, so that the list is in the order of the lines as the writer puts them
                    // out (and a file written from it is read back in the same order).
                    uint32_t index = 0;
                    while (r->Nodes[index] != node) {
                        index++;
                    }
                    if (index >= declared) {
                        for (; index > declared; index--) {
                            r->Nodes.ExchangeElements(index, index - 1);
                        }
                        declared++;
                    }
                    NodesDefined = 1;
                    ReadSkinNode(in, this, node, path);
                }
            }
        }
    }
    return 0;
}

void AnimationSystem::LoadAnimationSystem(const wChar* path)
{
    QE_TokenReader in;
    if (!in.Open(path)) {
        return;
    }
    if (ParseAnimationSystem(&in, path) == 1) {
        LogMessage(L"Error,void AnimationSystem::LoadAnimationSystem(wChar * path) could not load animation system from file <%s>",
                   path);
    }
}

namespace {

// The text of a mesh's animation-system file, read by its first instance. Every instance
// parses a graph of its own, and each read of the file (its look-up through the mods, the
// packages and the disk, and the open) cost more than the parse: a town of a thousand
// villagers opened the same small file a thousand times while it loaded. The text lives as
// long as the mesh keeps its clips.
struct GraphText {
    const QE_Mesh*        Mesh = nullptr;
    std::wstring          Path;
    QE_FilePackage::File  Text;                // UTF-16 without its byte-order mark, one zero unit
};

EngineMutex             GraphTextLock;
std::vector<GraphText*> GraphTexts;

// The file's bytes as UTF-16 text: a plain file's without its byte-order mark, a packaged
// text file's as the package keeps them; false for a plain file that is not UTF-16 text.
bool ReadUtf16Text(QE_FileIO& file, std::vector<uint8_t>& bytes)
{
    if (!file.ReadRest(bytes)) {
        return false;
    }
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        bytes.erase(bytes.begin(), bytes.begin() + 2);
    } else if (!file.IsPackaged()) {
        return false;
    }
    return bytes.size() % 2 == 0;
}

// Under GraphTextLock: the mesh's text of that file, read now when it is not kept yet;
// null when the file cannot be opened (missing is set; the open was logged) or is not
// UTF-16 text (the caller reads it the usual way).
const GraphText* GraphTextOf(const QE_Mesh* mesh, const wChar* path, bool* missing)
{
    *missing = false;
    for (const GraphText* kept : GraphTexts) {
        if (kept->Mesh == mesh && _wcsicmp(kept->Path.c_str(), path) == 0) {
            return kept;
        }
    }
    QE_FileIO file;
    if (file.OpenFile(path, L"rb") != 0) {
        *missing = true;
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    const bool text = ReadUtf16Text(file, bytes);
    file.CloseFile();
    if (!text) {
        return nullptr;
    }
    for (size_t i = 0; i < GraphTexts.size(); i++) {   // a mesh keeps the text of one file
        if (GraphTexts[i]->Mesh == mesh) {
            delete GraphTexts[i];
            GraphTexts.erase(GraphTexts.begin() + (std::ptrdiff_t)i);
            break;
        }
    }
    GraphText* kept = new GraphText;
    kept->Mesh = mesh;
    kept->Path = path;
    kept->Text.Mode = PACKAGE_MODE_TEXT;
    kept->Text.Size = (int64_t)bytes.size() + 2;
    kept->Text.Data = new uint8_t[bytes.size() + 2];
    if (!bytes.empty()) {
        memcpy(kept->Text.Data, bytes.data(), bytes.size());
    }
    kept->Text.Data[bytes.size()] = 0;
    kept->Text.Data[bytes.size() + 1] = 0;
    GraphTexts.push_back(kept);
    return kept;
}

} // namespace

void ForgetAnimationSystemText(const QE_Mesh* mesh)
{
    EngineMutexGuard guard(GraphTextLock);
    for (size_t i = GraphTexts.size(); i-- > 0;) {
        if (GraphTexts[i]->Mesh == mesh) {
            delete GraphTexts[i];
            GraphTexts.erase(GraphTexts.begin() + (std::ptrdiff_t)i);
        }
    }
}

void loadAnimationSystemFromFile(QE_Mesh* mesh, const wChar* path, MeshInstance* instance)
{
    const auto parse = [&](QE_TokenReader& in) {
        if (!instance || !instance->Animation || instance->Animation->ParseAnimationSystem(&in, path) == 1) {
            LogMessage(L"Error,void loadAnimationSystemFromFile LoadAnimationSystem return error <%s>, mesh: %s", path,
                       mesh ? mesh->FileName : L"");
        }
    };
    const auto invalid = [&]() {
        LogMessage(L"Error,void loadAnimationSystemFromFile(QE_Mesh* mesh, wChar* filename), provided path is not valid <%s>, mesh: %s",
                   path ? path : L"", mesh ? mesh->FileName : L"");
    };
    if (path && path[0] && mesh) {
        EngineMutexGuard guard(GraphTextLock);
        bool missing = false;
        const GraphText* kept = GraphTextOf(mesh, path, &missing);
        if (missing) {
            invalid();
            return;
        }
        if (kept) {
            QE_FilePackage::File* text = const_cast<QE_FilePackage::File*>(&kept->Text);
            QE_FileIO memory;
            memory.OpenStream(OpenPackageStream(text), path);
            QE_TokenReader in(&memory);
            parse(in);
            memory.CloseFile();
            return;
        }
    }
    QE_TokenReader in;
    if (!path || !path[0] || !in.Open(path)) {
        invalid();
        return;
    }
    parse(in);
}
