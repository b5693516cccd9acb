#pragma once
// The environment's cloud list: clouds known by key name, which an ambient's "SpaceCloud:"
// blocks mix into its sky by their place in the list. Whoever defines the environment's
// clouds adds them; no environment of this game has any yet, so in the game the list is
// empty and the ambients' cloud blocks mix nothing in.

#include "QE_Types.h"

#include <cstdint>

const int32_t ENVIRONMENT_CLOUD_NAME_CAPACITY = 64;

struct EnvironmentCloudEntry {
    wChar KeyName[ENVIRONMENT_CLOUD_NAME_CAPACITY] = {};
};

// Appends a cloud and answers its index; a name longer than the entry keeps its start.
int32_t AddEnvironmentCloud(const wChar* keyName);
// The index of the first cloud whose key name equals the name exactly, or -1.
int32_t FindEnvironmentCloud(const wChar* keyName);
int32_t GetEnvironmentCloudCount();
void    ClearEnvironmentClouds();
// The key name of the cloud at the index; null outside the list.
const wChar* GetEnvironmentCloudName(int32_t index);
