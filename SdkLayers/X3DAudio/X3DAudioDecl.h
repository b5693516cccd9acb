#pragma once
// The 3D audio calculation's records and entry points, and the COM interface of the
// older audio engine (the Windows 7 one), declared from their documented binary layout
// because the cross toolchain ships neither. The records are byte-packed as the system
// libraries expect them.

#include <windows.h>
#include <xaudio2.h>
#include <cstdint>

#pragma pack(push, 1)

struct X3DAUDIO_VECTOR {
    float x, y, z;
};

struct X3DAUDIO_DISTANCE_CURVE_POINT {
    float Distance;                            // normalised distance, 0..1
    float DSPSetting;                          // value at that distance
};

struct X3DAUDIO_DISTANCE_CURVE {
    X3DAUDIO_DISTANCE_CURVE_POINT* pPoints;
    UINT32                         PointCount;
};

struct X3DAUDIO_CONE {
    float InnerAngle, OuterAngle;
    float InnerVolume, OuterVolume;
    float InnerLPF, OuterLPF;
    float InnerReverb, OuterReverb;
};

struct X3DAUDIO_LISTENER {
    X3DAUDIO_VECTOR OrientFront;
    X3DAUDIO_VECTOR OrientTop;
    X3DAUDIO_VECTOR Position;
    X3DAUDIO_VECTOR Velocity;
    X3DAUDIO_CONE*  pCone;
};

struct X3DAUDIO_EMITTER {
    X3DAUDIO_CONE*           pCone;
    X3DAUDIO_VECTOR          OrientFront;
    X3DAUDIO_VECTOR          OrientTop;
    X3DAUDIO_VECTOR          Position;
    X3DAUDIO_VECTOR          Velocity;
    float                    InnerRadius;
    float                    InnerRadiusAngle;
    UINT32                   ChannelCount;
    float                    ChannelRadius;
    float*                   pChannelAzimuths;
    X3DAUDIO_DISTANCE_CURVE* pVolumeCurve;
    X3DAUDIO_DISTANCE_CURVE* pLFECurve;
    X3DAUDIO_DISTANCE_CURVE* pLPFDirectCurve;
    X3DAUDIO_DISTANCE_CURVE* pLPFReverbCurve;
    X3DAUDIO_DISTANCE_CURVE* pReverbCurve;
    float                    CurveDistanceScaler;
    float                    DopplerScaler;
};

struct X3DAUDIO_DSP_SETTINGS {
    float* pMatrixCoefficients;
    float* pDelayTimes;
    UINT32 SrcChannelCount;
    UINT32 DstChannelCount;
    float  LPFDirectCoefficient;
    float  LPFReverbCoefficient;
    float  ReverbLevel;
    float  DopplerFactor;
    float  EmitterToListenerAngle;
    float  EmitterToListenerDistance;
    float  EmitterVelocityComponent;
    float  ListenerVelocityComponent;
};

#pragma pack(pop)

const int    X3DAUDIO_HANDLE_BYTESIZE  = 20;
typedef BYTE X3DAUDIO_HANDLE[X3DAUDIO_HANDLE_BYTESIZE];
const UINT32 X3DAUDIO_CALCULATE_MATRIX = 0x00000001;

// X3DAudioInitialize returns an HRESULT in the current library and nothing in 1.7; the
// caller only trusts the handle when the call came back, so one type serves both.
typedef HRESULT (__cdecl* X3DAudioInitializeFunc)(UINT32 speakerChannelMask, float speedOfSound,
                                                   X3DAUDIO_HANDLE instance);
typedef void (__cdecl* X3DAudioCalculateFunc)(const X3DAUDIO_HANDLE instance, const X3DAUDIO_LISTENER* listener,
                                               const X3DAUDIO_EMITTER* emitter, UINT32 flags,
                                               X3DAUDIO_DSP_SETTINGS* settings);

// --- The Windows 7 audio engine (2.7), created through COM ---

// {5A508685-A254-4FBA-9B82-9A24B00306AF}
const GUID CLSID_XAudio2_7 = { 0x5a508685, 0xa254, 0x4fba, { 0x9b, 0x82, 0x9a, 0x24, 0xb0, 0x03, 0x06, 0xaf } };
// {8BCF1F58-9FE7-4583-8AC6-E2ADC465C8BB}
const GUID IID_IXAudio2_7  = { 0x8bcf1f58, 0x9fe7, 0x4583, { 0x8a, 0xc6, 0xe2, 0xad, 0xc4, 0x65, 0xc8, 0xbb } };

struct XAUDIO2_7_DEVICE_DETAILS {
    WCHAR                DeviceID[256];
    WCHAR                DisplayName[256];
    UINT32               Role;
    WAVEFORMATEXTENSIBLE OutputFormat;
};

// The 2.7 voice details lack the active flags of the current layout.
struct XAUDIO2_7_VOICE_DETAILS {
    UINT32 CreationFlags;
    UINT32 InputChannels;
    UINT32 InputSampleRate;
};

// The 2.7 engine's method table. Its voices share the current voice tables, except that
// GetVoiceDetails fills the shorter record above, GetState takes no flags (a second
// argument is ignored) and the mastering voice has no GetChannelMask.
struct IXAudio2_7 : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetDeviceCount(UINT32* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetDeviceDetails(UINT32 index, XAUDIO2_7_DEVICE_DETAILS* details) = 0;
    virtual HRESULT STDMETHODCALLTYPE Initialize(UINT32 flags, UINT32 processor) = 0;
    virtual HRESULT STDMETHODCALLTYPE RegisterForCallbacks(void* callback) = 0;
    virtual void    STDMETHODCALLTYPE UnregisterForCallbacks(void* callback) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateSourceVoice(IXAudio2SourceVoice** voice, const WAVEFORMATEX* format,
                                                        UINT32 flags, float maxFrequencyRatio, void* callback,
                                                        const XAUDIO2_VOICE_SENDS* sends,
                                                        const XAUDIO2_EFFECT_CHAIN* effects) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateSubmixVoice(void** voice, UINT32 channels, UINT32 rate, UINT32 flags,
                                                        UINT32 stage, const XAUDIO2_VOICE_SENDS* sends,
                                                        const XAUDIO2_EFFECT_CHAIN* effects) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateMasteringVoice(IXAudio2MasteringVoice** voice, UINT32 channels,
                                                           UINT32 rate, UINT32 flags, UINT32 deviceIndex,
                                                           const XAUDIO2_EFFECT_CHAIN* effects) = 0;
    virtual HRESULT STDMETHODCALLTYPE StartEngine() = 0;
    virtual void    STDMETHODCALLTYPE StopEngine() = 0;
    virtual HRESULT STDMETHODCALLTYPE CommitChanges(UINT32 operationSet) = 0;
    virtual void    STDMETHODCALLTYPE GetPerformanceData(void* data) = 0;
    virtual void    STDMETHODCALLTYPE SetDebugConfiguration(const void* configuration, void* reserved) = 0;
};
