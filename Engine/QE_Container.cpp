/*
 * Supplies two integer key orders for sorting, ascending by default, and turns a type's runtime
 * name into readable wide text.
 */
#include "QE_Container.h"
#include "QE_String.h"
#include <cxxabi.h>

SortKeyComparator ContainerSortComparator = SortKeysAscending;

bool SortKeysDescending(int32_t a, int32_t b) { return a > b; }
bool SortKeysAscending(int32_t a, int32_t b) { return a < b; }

void ContainerTypeName(const std::type_info& type, wChar* destination, int size)
{
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const char* name = (status == 0 && readable) ? readable : type.name();
    int i = 0;
    // Widened character by character, cut after 63 characters.
    for (; name[i] && i < 63 && i < size - 1; i++) {
        destination[i] = (wChar)(unsigned char)name[i];
    }
    destination[i] = 0;
    // The name may point into this malloc buffer, so it is freed only after the copy.
    free(readable);
}
