#pragma once
// The system and standard headers that nearly every unit includes, compiled once as the
// precompiled header of the engine, the game library, the programs and the tests. A unit
// still includes what it uses itself; this header only makes that cheap. Project headers
// never go here: a change to one of them would rebuild everything.

#include <windows.h>
#include <commdlg.h>
#include <mmsystem.h>
#include <objbase.h>
#include <wincodec.h>
#include <d3d11.h>
#include <dxgi.h>
#include <d3dcompiler.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>
