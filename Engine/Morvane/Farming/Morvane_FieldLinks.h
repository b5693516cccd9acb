#pragma once
// Taking back the bonus links that neighbours hold to a field leaving the world: buildings,
// farms and pens keep such links in lists of their own record types (a building's links
// name their kind BonusKind, a field's EffectKind), and each list's owner notes itself for
// the bonus recompute its own way.
#include <cstdint>

// Every link in the list that names the field goes, last first; a yield link (kind 3) first
// takes its value back from the owner's bonus, never below zero. note() runs once a link.
template <typename Links, typename Note>
void TakeBackLinksTo(Links& links, const void* field, float* bonus, Note note)
{
    for (int32_t i = (int32_t)links.ElementNum() - 1; i >= 0; i--) {
        auto* link = links[(uint32_t)i];
        if (static_cast<const void*>(link->Other) != field) {
            continue;
        }
        int32_t kind = 0;
        if constexpr (requires { link->BonusKind; }) {
            kind = link->BonusKind;
        } else {
            kind = link->EffectKind;
        }
        if (kind == 3) {
            *bonus = *bonus - link->Value > 0.0f ? *bonus - link->Value : 0.0f;
        }
        note();
        delete link;
        links.DeletePointerOrder((uint32_t)i);
    }
}
