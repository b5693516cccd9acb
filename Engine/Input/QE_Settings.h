#pragma once
// Engine settings that the options drive and no other module owns yet: render quality,
// effect strengths, sensitivities and volumes. The option container writes them when
// settings are applied; the modules that use them read them from the engine root.

#include <cstdint>

enum EVolumeCategory {
    VOLUME_MUSIC, VOLUME_EFFECTS, VOLUME_VOICES, VOLUME_INTERFACE, VOLUME_AMBIENCE, VOLUME_CUTSCENES, VOLUME_COUNT
};

struct QE_Settings {
    int32_t ColorBlindMode = 0;
    int32_t MuteWhenPaused = 0;
    int32_t GraphicPreset = 0;
    int32_t TextureQuality = 2;                // 0 low .. 2 high
    int32_t ModelQuality = 2;
    int32_t EnvironmentParams[2] = { 0, 25 };
    int32_t LodDistance = 2;
    int32_t VolumetricFogShadowSamples = 0;
    int32_t Difficulty = 1;                    // 0..3
    int32_t ControllerScheme = 0;
    int32_t AntiAliasing = 8;
    float   SsaoDepthFarPlane = 0.0f;
    float   StarsDensity = 0.0f;
    float   StarsSize = 0.0f;
    float   NebulaDensity = 0.0f;
    float   ShadowStrength = 0.0f;
    float   ShadowStrengthPollux = 0.0f;
    float   ShadowStrengthCastor = 0.0f;
    float   SunBrightness = 0.0f;
    float   LodFactor = 0.0f;
    float   ShipViewCamera = 0.0f;
    float   FrameLimit = 0.0f;
    float   CameraSensitivity = 1.0f;
    float   ControllerVibration = 1.0f;
    float   ControllerSensitivity = 1.0f;      // 0.5 .. 1
    float   Brightness = 1.0f;                 // post-effect brightness
    float   Volumes[VOLUME_COUNT] = { 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f };
    float   SsaoMapScale = 0.0f;
    uint8_t SsaoSwitch = 0;                    // the render effects' occlusion switch
    int32_t SsaoRadius = 5;
};
