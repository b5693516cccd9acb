// The cube map bake's converter: an RGBA cube DDS into a BC1 cube with all its mip levels.
#include "CubemapToolArgs.h"

#include <objbase.h>

int wmain(int argc, wchar_t** argv)
{
    std::vector<std::wstring> args(argv + 1, argv + argc);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    const int code = RunConvert(args);
    CoUninitialize();
    return code;
}
