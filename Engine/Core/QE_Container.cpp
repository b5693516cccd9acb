#include "QE_Container.h"
#include "QE_String.h"
#include <cxxabi.h>
#include <initializer_list>

SortKeyComparator ContainerSortComparator = SortKeysAscending;

bool SortKeysDescending(int32_t a, int32_t b) { return a > b; }
bool SortKeysAscending(int32_t a, int32_t b) { return a < b; }

/*
================
ContainerTypeName

The compiler's mangled type name is made readable and spelled the way the engine's
messages have always shown it ("class CPanel", "struct SortRecord", namespaces included).
================
*/
void ContainerTypeName(const std::type_info& type, const char* prefix, wChar* destination, int size)
{
    if (!destination || size < 1) {
        return;
    }
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const char* name = (status == 0 && readable) ? readable : type.name();
    const int limit = size - 1 < 63 ? size - 1 : 63;
    int length = 0;
    // Widened character by character, cut after 63 characters.
    for (const char* part : { prefix, name }) {
        for (; *part && length < limit; part++) {
            destination[length++] = (wChar)(unsigned char)*part;
        }
    }
    destination[length] = 0;
    free(readable);
}
