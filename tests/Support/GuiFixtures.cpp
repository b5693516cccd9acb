#include "Support/GuiFixtures.h"
#include "Support/TestFiles.h"
#include "Engine/QE_EngineGlobal.h"

#include <windows.h>

std::wstring WriteFixture(const std::wstring& folder, const std::wstring& name, const std::string& text)
{
    CreateDirectoryW(folder.c_str(), nullptr);
    std::wstring path = folder + L"\\" + name;
    WriteFileBytes(path, text);
    return path;
}

void PrepareGuiRoot()
{
    EnsureEngineRoot();
    QEngine->BackBufferWidth = 1920;
    QEngine->BackBufferHeight = 1080;
    QEngine->GuiScaling = 0;
}
