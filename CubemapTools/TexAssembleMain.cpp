// The cube map bake's assembler: six face images into one RGBA cube DDS.
#include "CubemapToolArgs.h"

#include <objbase.h>

int wmain(int argc, wchar_t** argv)
{
    std::vector<std::wstring> args(argv + 1, argv + argc);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    const int code = RunAssemble(args);
    CoUninitialize();
    return code;
}
