/*
 * Keeps one process-wide list of key names, where a cloud's index is its place in the order of
 * adding, as entries are appended and none is removed singly.
 */
#include "QE_EnvironmentCloudList.h"
#include "QE_Container.h"
#include "QE_String.h"

#include <cwchar>

namespace {

CContainer<EnvironmentCloudEntry>& CloudList()
{
    static CContainer<EnvironmentCloudEntry> list{ 150, 150 };
    return list;
}

}   // namespace

int32_t AddEnvironmentCloud(const wChar* keyName)
{
    // A null name still appends an entry and returns its index.
    EnvironmentCloudEntry* entry = CloudList().AddNew();
    if (keyName) {
        copywchar(keyName, ENVIRONMENT_CLOUD_NAME_CAPACITY, entry->KeyName);
    }
    return (int32_t)CloudList().ElementNum() - 1;
}

int32_t FindEnvironmentCloud(const wChar* keyName)
{
    if (!keyName) {
        return -1;
    }
    CContainer<EnvironmentCloudEntry>& list = CloudList();
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (wcscmp(list[i]->KeyName, keyName) == 0) {
            return (int32_t)i;
        }
    }
    return -1;
}

int32_t GetEnvironmentCloudCount()
{
    return (int32_t)CloudList().ElementNum();
}

void ClearEnvironmentClouds()
{
    CloudList().DeleteAllPointers();
}

const wChar* GetEnvironmentCloudName(int32_t index)
{
    CContainer<EnvironmentCloudEntry>& list = CloudList();
    // The -1 of a failed FindEnvironmentCloud is caught here too, so its result can be passed on
    // without a check.
    if (index < 0 || (uint32_t)index >= list.ElementNum()) {
        return nullptr;
    }
    return list[(uint32_t)index]->KeyName;
}
