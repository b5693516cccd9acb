#pragma once
// The animation-system panel (editor panel 51): the live animation system of the edited
// model in three modes, its global variables (name, kind, value), its skin nodes with their
// transitions and conditions, and the save of the system as an ".anisys" text.
//
// Edits go to the variable of the selected row itself (rows: the bool, float, int and text
// variables, each stack in its order), so two variables of one name are told apart. A kind
// change re-binds the conditions and events that read the changed variable's value: to a
// variable of that name and their kind when one is left, else to nothing, never to the
// freed record.

#include "QE_Types.h"

#include <cstdint>

class AnimationSystem;
class AnimationSystemGlobalConstants;
class SkinNode;
class Transition;

void InitAnimationSystemPanel();
void RefreshAnimationSystemPanel();
void UpdateAnimationSystemPanel();
void SetGloablVarParam_AnimationSystemPanel();

// Kinds of the variables, the entry order of the kind combo box.
enum GlobalVariableKind : int32_t { GVK_BOOL = 0, GVK_FLOAT = 1, GVK_INT = 2, GVK_TEXT = 3 };

// The variable of a row of the variable list: its kind and its place in its stack; false
// past the rows.
bool GlobalVariableOfRow(const AnimationSystemGlobalConstants* constants, int32_t row, GlobalVariableKind* kind,
                         uint32_t* index);
int32_t GlobalVariableRowCount(const AnimationSystemGlobalConstants* constants);
const wChar* GlobalVariableName(const AnimationSystemGlobalConstants* constants, GlobalVariableKind kind, uint32_t index);

// The variable at (kind, index) replaced by a new one of the new kind, named alike, with the
// default value of its kind (false, 0.0, 0, "NONE") at the end of its stack; the graph's
// conditions and events that read the old one are re-bound. False when there is no such
// variable. The new variable's row, or -1.
int32_t ChangeGlobalVariableKind(AnimationSystem* system, GlobalVariableKind kind, uint32_t index,
                                 GlobalVariableKind newKind);

// The transition button of the animations mode: a transition from the node back to itself
// (blend 0.2, checked every update, forward, root bone updated) with one condition when the
// system has a variable: the first variable of the rows "=" a constant of its kind (true,
// 0.0, 0 or "NONE"). The new transition.
Transition* AddTransitionWithCondition(AnimationSystem* system, SkinNode* node);
