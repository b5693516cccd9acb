#include "PanelBoxes.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Panel.h"
#include "QE_String.h"

void SetPanelBoxNumber(CGuiPanel* p, const wChar* key, const wChar* format, double value)
{
    wChar text[64];
    FormatString(text, 64, format, value);
    p->GetEditBox(key)->SetText(text, true);
}
