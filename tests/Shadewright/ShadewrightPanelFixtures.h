#pragma once
// The set-up the editor's panel tests share: the editor's own panel list loaded from the
// data tree as the editor loads it.
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_TextList.h"
#include "GuiFixtures.h"

#include <malloc.h>

// The GUI root readied, the panel table emptied (a panel list is appended to it), the
// program made the editor, the texts of language 0 loaded and Panels.pan read.
inline void LoadShadewrightPanels()
{
    PrepareGuiRoot();
    ReleaseGuiStyles();
    PanelDrawOrder.DeleteAllPointers();
    QEngine->ApplicationKind = APPLICATION_EDITOR;
    QEngine->gameLanguage = 0;
    InitTextTables();
    LoadPanelList(L"MorvaData\\Panels\\Panels.pan");
}

// Bytes in use on the C runtime's heap, block by block.
inline size_t HeapBytesInUse()
{
    _HEAPINFO info = {};
    size_t    used = 0;
    while (_heapwalk(&info) == _HEAPOK) {
        used += info._useflag == _USEDENTRY ? info._size : 0;
    }
    return used;
}
