#pragma once
// The screen-effect panel (editor panel 45, the toolbar's BTN_POSTPROCESSING): a work copy
// of one post-processing definition (shader, textures, sub-effect, duration, six
// parameters, permanent flag, colour curve) written into the definition table by name,
// definitions removed, the table saved to "Data\Base\PostProcessingEffect.mvds", the work
// copy previewed live, a showroom of definitions played one by one or all together, and
// the four global screen values.
//
// The preview is the running instance "BTN_PLAYWEDIT" started; it is used only while the
// post chain's running list still holds it (a finished or deleted instance is forgotten).

#include "QE_Types.h"

#include <cstdint>

struct SPostProcessingEffect;

// The four global screen values it edits are the post chain's (GetPostEffectScreenValues, QE_PostEffect.h).

SPostProcessingEffect& ScreenEffectWorkCopy();
// The running preview, or null (also once the running list no longer holds it).
SPostProcessingEffect* ScreenEffectPreview();
// Every field of the record but the curve, then the curve point by point.
void CopyScreenEffect(SPostProcessingEffect* to, SPostProcessingEffect& from);
// The work copy into the definition table: the first of its name overwritten, else a new
// one appended; the definition written.
SPostProcessingEffect* StoreScreenEffectWorkCopy();

void InitEffectPanel();
void RefreshEffectPanel();
// The same under the name the toolbar uses.
void FillScreenEffectsPanel();
void ShowEffectInPanel(const SPostProcessingEffect& effect);
void UpdateEffectPanel();
