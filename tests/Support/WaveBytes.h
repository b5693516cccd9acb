#pragma once
// Builds the bytes of small RIFF WAVE files for the sound tests, well-formed or broken
// on purpose: chunk order, a short "fmt " chunk, a data size that promises more than the
// file holds, a non-PCM format with extra bytes.
#include <cstdint>
#include <string>

struct WaveLayout {
    uint16_t    FormatTag = 1;                 // 1 PCM
    uint16_t    Channels = 1;
    uint32_t    Rate = 22050;
    uint16_t    Bits = 16;
    uint16_t    BlockAlign = 0;                // 0: channels x bits / 8
    uint32_t    FormatSize = 16;               // bytes of the "fmt " chunk as written
    std::string FormatExtra;                   // after the 16 bytes (its size word included for non-PCM)
    uint32_t    Frames = 2205;                 // 0.1 s at 22050 Hz
    int64_t     ClaimedDataSize = -1;          // -1: the true size
    bool        DataFirst = false;             // "data" before "fmt "
    bool        ExtraChunk = false;            // a "LIST" chunk before both
    int64_t     ExtraChunkClaim = -1;          // the "LIST" chunk's size as written; -1: the true 4
    std::string Form = "WAVE";
};

inline std::string LittleEndian(uint64_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; i++) {
        out += (char)((value >> (8 * i)) & 0xFF);
    }
    return out;
}

inline std::string MakeWaveBytes(const WaveLayout& layout)
{
    const uint16_t block = layout.BlockAlign ? layout.BlockAlign : (uint16_t)(layout.Channels * layout.Bits / 8);
    std::string fmt = LittleEndian(layout.FormatTag, 2) + LittleEndian(layout.Channels, 2)
                    + LittleEndian(layout.Rate, 4) + LittleEndian(layout.Rate * block, 4)
                    + LittleEndian(block, 2) + LittleEndian(layout.Bits, 2) + layout.FormatExtra;
    fmt.resize(layout.FormatSize, '\0');
    std::string samples;
    for (uint32_t i = 0; i < layout.Frames * block; i++) {
        samples += (char)((i * 37) & 0xFF);
    }
    const uint64_t claimed = layout.ClaimedDataSize < 0 ? samples.size() : (uint64_t)layout.ClaimedDataSize;
    std::string fmtChunk = "fmt " + LittleEndian(fmt.size(), 4) + fmt;
    if (fmt.size() % 2) {
        fmtChunk += '\0';
    }
    const std::string dataChunk = "data" + LittleEndian(claimed, 4) + samples;
    std::string body = layout.Form;
    if (layout.ExtraChunk) {
        body += "LIST" + LittleEndian(layout.ExtraChunkClaim < 0 ? 4 : (uint64_t)layout.ExtraChunkClaim, 4) + "INFO";
    }
    body += layout.DataFirst ? dataChunk + fmtChunk : fmtChunk + dataChunk;
    return "RIFF" + LittleEndian(body.size(), 4) + body;
}

// The extra bytes of a Microsoft ADPCM header of 4-bit samples for that block size and
// channel count: extra size, samples per block, the seven standard coefficient pairs.
inline std::string AdpcmFormatExtra(uint16_t blockAlign, uint16_t channels, uint16_t coefficients = 7)
{
    static const int16_t standard[7][2] = { { 256, 0 }, { 512, -256 }, { 0, 0 }, { 192, 64 }, { 240, 0 }, { 460, -208 }, { 392, -232 } };
    const uint16_t samples = (uint16_t)((blockAlign - 7 * channels) * 2 / channels + 2);
    std::string extra = LittleEndian(4 + 4 * coefficients, 2) + LittleEndian(samples, 2) + LittleEndian(coefficients, 2);
    for (uint16_t i = 0; i < coefficients; i++) {
        extra += LittleEndian((uint16_t)standard[i % 7][0], 2) + LittleEndian((uint16_t)standard[i % 7][1], 2);
    }
    return extra;
}
