#include "Dunmarrow3DlcAndMods.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_TokenReader.h"
#include "QE_ModList.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <windows.h>

static const wChar* NewDlcListPath = L"DLC\\DlcListNew.mdb";   // written by the launcher
static const wChar* DlcListPath    = L"DLC\\DlcList.mdb";

/*
================
ReadDlcDescriptor

"DLC:" blocks of single-token "Name:" and "Description:" values; later values replace
earlier ones, and the end of the file ends an open block.
================
*/
void ReadDlcDescriptor(DlcInfo* dlc, const wChar* path)
{
    QE_TokenReader reader;
    if (!reader.Open(path, L"r,ccs=UTF-16LE")) {
        return;
    }
    bool inBlock = false;
    while (reader.Next()) {
        if (reader.Is(L"DLC:")) {
            inBlock = true;
        } else if (!inBlock) {
            continue;
        } else if (reader.Is(L"}")) {
            inBlock = false;
        } else if (reader.Is(L"Name:") && reader.Next()) {
            FormatString(dlc->Name, L"%s", reader.Token());
        } else if (reader.Is(L"Description:") && reader.Next()) {
            FormatString(dlc->Description, L"%s", reader.Token());
        }
    }
}

// Every folder "DLC\Dlc3" .. "DLC\Dlc0" becomes an entry, in that order, whatever its descriptor holds.
static void FindDlcFolders(QE_EngineGlobalClass* root, const wChar* workingDirectory)
{
    for (int n = DLC_FOLDER_COUNT - 1; n >= 0; n--) {
        wChar folder[MAX_PATH];
        FormatString(folder, L"DLC\\Dlc%d", n);
        if (!IsDirectory(folder)) {
            continue;
        }
        DlcInfo* dlc = root->DlcList.Add(new DlcInfo());
        dlc->ID = n;
        FormatString(dlc->Path, 260, L"%s\\%s", workingDirectory, folder);
        wChar descriptor[MAX_PATH * 2];
        FormatString(descriptor, L"%s\\dlc.zrwd", dlc->Path);
        ReadDlcDescriptor(dlc, descriptor);
    }
}

static DlcInfo* FindDlcById(QE_EngineGlobalClass* root, int id)
{
    for (uint32_t i = 0; i < root->DlcList.ElementNum(); i++) {
        if (root->DlcList[i]->ID == id) {
            return root->DlcList[i];
        }
    }
    return nullptr;
}

/*
================
ReadDlcList

The current ID and Active values carry over from block to block: a block without
"ID:" applies its Active value to the ID of the block before it.
================
*/
void ReadDlcList(QE_EngineGlobalClass* root, QE_FileIO& file)
{
    QE_TokenReader reader(&file);
    int32_t id = -1;
    int32_t active = 0;
    bool inBlock = false;
    while (reader.Next()) {
        if (reader.Is(L"DLC:")) {
            inBlock = true;
        } else if (!inBlock) {
            continue;
        } else if (reader.Is(L"ID:")) {
            reader.ReadInt(&id);
        } else if (reader.Is(L"Active:")) {
            reader.ReadInt(&active);
        } else if (reader.Is(L"}")) {
            inBlock = false;
            DlcInfo* dlc = FindDlcById(root, id);
            if (dlc) {
                dlc->Active = active;
            }
        }
    }
}

// Without a list every DLC found is in use, and the list is written so.
static void ReadOrCreateDlcList(QE_EngineGlobalClass* root)
{
    const wChar* path = FileExists(NewDlcListPath) ? NewDlcListPath : DlcListPath;
    FileLookupScope playerFileOnly(false, true);
    QE_FileIO file;
    if (file.OpenFile(path, L"r") == 0) {
        ReadDlcList(root, file);
        file.CloseFile();
    } else {
        for (uint32_t i = 0; i < root->DlcList.ElementNum(); i++) {
            root->DlcList[i]->Active = 1;
        }
        SaveDlcList(path);
    }
}

void SaveDlcList(const wChar* path)
{
    FileLookupScope playerFileOnly(false, true);
    // Put in place only whole: a failed write keeps the list as it was.
    const WholeWrite result = WriteWholeFile(path, L"w", [](QE_FileIO& file) {
        for (uint32_t i = 0; i < QEngine->DlcList.ElementNum(); i++) {
            const DlcInfo* dlc = QEngine->DlcList[i];
            file.Print(L"DLC:\t\n");
            file.Print(L"{\t\n");
            // The name is there for people; the list's reader skips it. A character 8-bit
            // text cannot hold is written as "?", so that such a name does not cost the list.
            wChar name[260];
            copywchar(dlc->Name, name);
            for (wChar* c = name; *c; c++) {
                *c = (uint32_t)*c > 0xFF ? L'?' : *c;
            }
            file.SaveTagInt(L"ID:", 1, dlc->ID);
            file.SaveTagString(L"Name:", 1, name);
            file.SaveTagInt(L"Active:", 1, dlc->Active);
            file.Print(L"}\t\n");
        }
    });
    if (result == WholeWrite::Failed) {
        LogMessage(L"Error! SaveDlcList <%s> write failed; the previous file is kept", path);
    }
}

static void LogDlcEntries(QE_EngineGlobalClass* root)
{
    for (uint32_t i = 0; i < root->DlcList.ElementNum(); i++) {
        const DlcInfo* dlc = root->DlcList[i];
        LogMessage(L"\tDLC: %d <%s> <%s> Active:%d", dlc->ID, dlc->Path, dlc->Name, dlc->Active);
    }
}

void LogDlcList()
{
    LogMessage(L"DLCS:");
    LogDlcEntries(QEngine);
}

namespace DLCAndMoDInit {

/*
================
Load_DLCs

The descriptors and lists are the installation's and the player's own files: the
override lookup stays off while they are read, and is switched on afterwards when a
DLC is in use (Active exactly 1).
================
*/
int Load_DLCs(QE_EngineGlobalClass* root)
{
    LogMessage(L"DLCAndMoDInit::Load_DLCs>>>");
    {
        FileLookupScope installedFilesOnly(false, true);
        wChar workingDirectory[MAX_PATH];
        DWORD length = GetCurrentDirectoryW(MAX_PATH, workingDirectory);
        if (length == 0 || length >= MAX_PATH) {
            workingDirectory[0] = 0;
        }
        FindDlcFolders(root, workingDirectory);
    }
    ReadOrCreateDlcList(root);
    LogDlcEntries(root);
    for (uint32_t i = 0; i < root->DlcList.ElementNum(); i++) {
        if (root->DlcList[i]->Active == 1) {
            root->UseModOverride = 1;
        }
    }
    LogMessage(L"DLCAndMoDInit::Load_DLCs<<<");
    Load_mods(root);
    return 0;
}

/*
================
ReadIncompatibleMods

Marks the first active mod with each name the list gives. The list belongs to the
installation: it is never taken from a mod folder, or a mod could unmark itself.
================
*/
void ReadIncompatibleMods(QE_EngineGlobalClass* root, const wChar* path)
{
    FileLookupScope installedFileOnly(false, true);
    QE_TokenReader reader;
    if (!reader.Open(path, L"r")) {
        return;
    }
    while (reader.Next()) {
        for (int i = 0; i < root->ActiveModCount; i++) {
            if (reader.Is(root->ActiveModList[i].Name)) {
                root->ActiveModList[i].Incompatible = 1;
                break;
            }
        }
    }
}

int Load_mods(QE_EngineGlobalClass* root)
{
    LogMessage(L"DLCAndMoDInit::Load_mods>>>");
    BuildActiveModList();
    ReadIncompatibleMods(root, L"Mods\\Incompatible.txt");
    if (root->ActiveModCount > 0) {
        for (int i = 0; i < root->ActiveModCount; i++) {
            const ModInfo& mod = root->ActiveModList[i];
            LogMessage(L"\tMod active: <%s> Incompatible: %d", mod.Name, (int)mod.Incompatible);
        }
    } else {
        LogMessage(L"Mod not active");
    }
    LogMessage(L"DLCAndMoDInit::Load_mods<<<");
    return 0;
}

}
