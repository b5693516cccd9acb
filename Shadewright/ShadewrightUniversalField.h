#pragma once
// The editor's universal-field generator and the field's definition text.
//
// A field's blobs (its sectors) are spheres; PrepareUniversalFieldBlobs centres the field
// on them, weighs each blob by the volume it does not share with its neighbours and drops
// blobs swallowed by others. GenerateUniversalFieldObject then fills the five size classes
// (the field's GenerationSlots: count, minimum and maximum size) blob by blob in proportion
// to the weights, keeping objects out of the exclusion spheres and, when asked, apart from
// each other, and makes one placement record per object (what the data file keeps).
#include "Morvane_UniversalField.h"

#include <cstdint>

const float UNIVERSAL_FIELD_CLASS_LIMITS[4] = { 20.0f, 50.0f, 90.0f, 150.0f };

struct UniversalFieldGenerationCounts {
    int32_t Rejected = 0;                      // blob and class ended after 20 failed attempts
    int32_t Refused = 0;                       // blob and class ended with its quota full
    int32_t Overlaps = 0;                      // attempts that lay too close to a kept object
};
extern UniversalFieldGenerationCounts FieldGenerationCounts;   // of the last generation

int32_t UniversalFieldSizeClass(float size);
// The volume two spheres share (radii a and b, centres d apart, d < a + b, neither inside).
float   UniversalFieldLensVolume(float a, float b, float d);

void PrepareUniversalFieldBlobs(CZQRUniversalField* field);
void GenerateUniversalFieldObject(CZQRUniversalField* field, int32_t overlapTest);   // 1 generate, 0 preview

// The definition text: position, exclusion spheres and blobs. The writer gives false when
// the file cannot be written; the reader false when it cannot be opened or a count or
// value is damaged, the field keeping what it had and what was read before the fault.
bool SaveUniversalFieldDefinition(CZQRUniversalField* field, const wChar* path);
bool LoadUniversalFieldDefinition(CZQRUniversalField* field, const wChar* path);
