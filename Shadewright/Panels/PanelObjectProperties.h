#pragma once
// The property panels of the selected world object: the dispatch by kind, the generic
// object panel (panel 33: key name, transform, a scenery's path animation; with nothing
// selected, the level's ambient), the character panel (42) and the radiation area
// panel's layout (40).

#include <cstdint>

class QEActor;

// The panel a kind opens (the dispatch's table), as the panel id; -1 for no panel.
int32_t PropertyPanelOfKind(int32_t kind);
void ShowObjectPropertyPanel();
void ShowGenericObjectPanel();
void RefreshObjectPropsPanel();
void UpdateObjectPropsPanel();
void ShowCharacterPanel();
void UpdateCharacterPanel();
void LayoutRadiationAreaPanel();
// The generic panel's row count for a selection (the panel is rows x 18 + 27 high).
int32_t GenericPanelRowCount(const QEActor* object);
