#include "QE_WaveFile.h"
#include "QE_FileIO.h"
#include "QE_Log.h"

#include <mmreg.h>

#include <cstring>
#include <new>

WaveFile::WaveFile()
    : Format(nullptr), Handle(nullptr), DataSize(0), Bytes(nullptr), ByteCount(0)
{
    memset(&DataChunk, 0, sizeof(DataChunk));
    memset(&RiffChunk, 0, sizeof(RiffChunk));
}

WaveFile::~WaveFile()
{
    Close();
}

/*
================
WaveFile::LoadResourceBytes

A sound built into the program: a resource of type "WAVE", else "WAV", named like the
path. The bytes are copied, so the memory file never points into the module.
================
*/
bool WaveFile::LoadResourceBytes(const wChar* name)
{
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, name, L"WAVE");
    if (!found) {
        found = FindResourceW(module, name, L"WAV");
    }
    if (!found) {
        return false;
    }
    const DWORD size = SizeofResource(module, found);
    HGLOBAL loaded = LoadResource(module, found);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (size == 0 || size > WAVE_FILE_SIZE_LIMIT || !data) {
        return false;
    }
    Bytes = new (std::nothrow) uint8_t[size];
    if (!Bytes) {
        return false;
    }
    memcpy(Bytes, data, size);
    ByteCount = size;
    return true;
}

/*
================
WaveFile::LoadBytes

The whole file through the file layer. Its size comes from the file itself, so no later
count can promise more than is there.
================
*/
bool WaveFile::LoadBytes(const wChar* path)
{
    if (!FileExists(path)) {
        return LoadResourceBytes(path);
    }
    QE_FileIO file;
    if (file.OpenFile(path, L"rb") != 0) {
        return false;
    }
    const int64_t size = file.BytesLeft();    // from the start: a packaged file's end seek stops one byte short
    if (size < 12 || size > (int64_t)WAVE_FILE_SIZE_LIMIT) {
        file.CloseFile();
        return false;
    }
    Bytes = new (std::nothrow) uint8_t[(size_t)size];
    if (!Bytes || !file.ReadBytes(Bytes, (int)size)) {
        file.CloseFile();
        return false;
    }
    ByteCount = (uint32_t)size;
    file.CloseFile();
    return true;
}

// A chunk's data must lie inside the file and inside its parent chunk.
bool WaveFile::ChunkFits(const MMCKINFO& chunk, const MMCKINFO* parent) const
{
    const uint64_t end = (uint64_t)chunk.dwDataOffset + chunk.cksize;
    if (end > ByteCount) {
        return false;
    }
    if (parent && end > (uint64_t)parent->dwDataOffset + parent->cksize) {
        return false;
    }
    return true;
}

static uint32_t LittleEndian32(const uint8_t* at)
{
    return (uint32_t)at[0] | (uint32_t)at[1] << 8 | (uint32_t)at[2] << 16 | (uint32_t)at[3] << 24;
}

/*
================
WaveFile::ChunksReachable

The multimedia layer's chunk search adds each chunk's size to a 32-bit offset, so a size
near 4 GB wraps the offset back to an earlier chunk and the search never ends. The chunks
are walked here first, in 64 bits, as that search walks them (odd sizes padded to a
word): the file is handed over only when "fmt " and "data" are reached through chunks
that each end inside the RIFF chunk (cut to the file).
================
*/
bool WaveFile::ChunksReachable() const
{
    if (!Bytes || ByteCount < 12) {
        return false;
    }
    const uint64_t riffEnd = 8 + (uint64_t)LittleEndian32(Bytes + 4);
    const uint64_t end = riffEnd < ByteCount ? riffEnd : ByteCount;
    bool format = false;
    bool data = false;
    for (uint64_t at = 12; !(format && data);) {
        if (at + 8 > end) {
            return false;
        }
        const uint32_t id = LittleEndian32(Bytes + at);
        const uint32_t size = LittleEndian32(Bytes + at + 4);
        format = format || id == mmioFOURCC('f', 'm', 't', ' ');
        data = data || id == mmioFOURCC('d', 'a', 't', 'a');
        if (format && data) {
            break;
        }
        const uint64_t next = at + 8 + size + (size & 1);
        if (next > end) {
            return false;
        }
        at = next;
    }
    return true;
}

/*
================
WaveFile::IsPlayableFormat

Only what the audio engine voices: integer PCM (8, 16, 24 or 32 bits) and 32-bit float
whose frame is the channels' samples, Microsoft ADPCM with its whole header, and the
extensible record over PCM or float, each at 1,000 to 200,000 frames a second and 1 to 64
channels. Anything else (IMA ADPCM among them) is refused
here; handed to a voice it may be taken and then crash the audio thread at its first
play.
================
*/
bool WaveFile::IsPlayableFormat(const WAVEFORMATEX* format)
{
    if (!format) {
        return false;
    }
    // Every voice needs a rate the audio engine takes and at most its channels; integer
    // and float samples have their frame size given by channels and sample size (a
    // 48-bit sample in a 2-byte frame, read fine, crashed the audio thread).
    if (format->nSamplesPerSec < 1000 || format->nSamplesPerSec > 200000 || format->nChannels == 0 ||
        format->nChannels > 64) {
        return false;
    }
    auto framesFit = [](const WAVEFORMATEX* f, bool floating) {
        const bool sizeKnown = floating ? f->wBitsPerSample == 32
                                        : f->wBitsPerSample == 8 || f->wBitsPerSample == 16 || f->wBitsPerSample == 24 ||
                                              f->wBitsPerSample == 32;
        return sizeKnown && f->nBlockAlign == f->nChannels * (f->wBitsPerSample / 8);
    };
    switch (format->wFormatTag) {
    case WAVE_FORMAT_PCM:
        return framesFit(format, false);
    case WAVE_FORMAT_IEEE_FLOAT:
        return framesFit(format, true);
    case WAVE_FORMAT_ADPCM: {
        // Microsoft ADPCM only with its whole header: 4-bit samples of one or two channels,
        // the samples per block that the block size gives, and at least the seven
        // standard coefficient pairs, all inside the extra bytes. The audio engine reads
        // these as they stand when it first plays the sound.
        if (format->cbSize < 32 || format->wBitsPerSample != 4 || (format->nChannels != 1 && format->nChannels != 2)) {
            return false;
        }
        const uint8_t* extra = reinterpret_cast<const uint8_t*>(format) + sizeof(WAVEFORMATEX);
        const uint32_t samplesPerBlock = (uint32_t)extra[0] | ((uint32_t)extra[1] << 8);
        const uint32_t coefficients = (uint32_t)extra[2] | ((uint32_t)extra[3] << 8);
        if (coefficients < 7 || 4 + 4 * coefficients > format->cbSize) {
            return false;
        }
        const uint32_t header = 7u * format->nChannels;   // each channel's block header
        if (format->nBlockAlign <= header) {
            return false;
        }
        return samplesPerBlock == (format->nBlockAlign - header) * 2 / format->nChannels + 2;
    }
    case WAVE_FORMAT_EXTENSIBLE: {
        if (format->cbSize < 22) {
            return false;
        }
        // The sub-format's first field names the plain format it extends.
        const uint8_t* sub = reinterpret_cast<const uint8_t*>(format) + sizeof(WAVEFORMATEX) + 6;
        const uint32_t plain = LittleEndian32(sub);
        const uint16_t valid = (uint16_t)(sub[-6] | (sub[-5] << 8));   // the valid bits of a sample
        return (plain == WAVE_FORMAT_PCM || plain == WAVE_FORMAT_IEEE_FLOAT) && valid <= format->wBitsPerSample &&
               framesFit(format, plain == WAVE_FORMAT_IEEE_FLOAT);
    }
    default:
        return false;
    }
}

/*
================
WaveFile::ReadHeader

"RIFF" of form "WAVE", then "fmt " (at least 16 bytes; a non-PCM format keeps its extra
bytes), wherever it stands among the other chunks.
================
*/
HRESULT WaveFile::ReadHeader()
{
    if (mmioDescend(Handle, &RiffChunk, nullptr, 0) != 0) {
        return E_FAIL;
    }
    if (RiffChunk.ckid != FOURCC_RIFF || RiffChunk.fccType != mmioFOURCC('W', 'A', 'V', 'E')) {
        return E_FAIL;
    }
    // A RIFF size that claims more than the file is cut to the file: the chunks inside
    // are each checked on their own.
    if (!ChunkFits(RiffChunk, nullptr)) {
        RiffChunk.cksize = ByteCount - RiffChunk.dwDataOffset;
    }
    MMCKINFO formatChunk;
    memset(&formatChunk, 0, sizeof(formatChunk));
    formatChunk.ckid = mmioFOURCC('f', 'm', 't', ' ');
    if (mmioDescend(Handle, &formatChunk, &RiffChunk, MMIO_FINDCHUNK) != 0) {
        return E_FAIL;
    }
    if (formatChunk.cksize < 16 || !ChunkFits(formatChunk, &RiffChunk)) {
        return E_FAIL;
    }
    PCMWAVEFORMAT pcm;
    if (mmioRead(Handle, reinterpret_cast<HPSTR>(&pcm), 16) != 16) {
        return E_FAIL;
    }
    if (pcm.wf.nChannels == 0 || pcm.wf.nBlockAlign == 0) {
        return E_FAIL;
    }
    if (pcm.wf.wFormatTag == WAVE_FORMAT_PCM) {
        Format = reinterpret_cast<WAVEFORMATEX*>(new (std::nothrow) uint8_t[sizeof(WAVEFORMATEX)]);
        if (!Format) {
            return E_FAIL;
        }
        memcpy(Format, &pcm, sizeof(pcm));
        Format->cbSize = 0;
    } else {
        WORD extra = 0;
        if (formatChunk.cksize < 18 || mmioRead(Handle, reinterpret_cast<HPSTR>(&extra), 2) != 2) {
            return E_FAIL;
        }
        if ((uint32_t)extra > formatChunk.cksize - 18) {
            return E_FAIL;
        }
        Format = reinterpret_cast<WAVEFORMATEX*>(new (std::nothrow) uint8_t[sizeof(WAVEFORMATEX) + extra]);
        if (!Format) {
            return E_FAIL;
        }
        memcpy(Format, &pcm, sizeof(pcm));
        Format->cbSize = extra;
        if (extra && mmioRead(Handle, reinterpret_cast<HPSTR>(Format) + sizeof(WAVEFORMATEX), extra) != extra) {
            return E_FAIL;
        }
    }
    if (mmioAscend(Handle, &formatChunk, 0) != 0) {
        return E_FAIL;
    }
    return S_OK;
}

/*
================
WaveFile::Open

A failed open leaves nothing behind: no handle, no copy, no format.
================
*/
HRESULT WaveFile::Open(const wChar* path)
{
    if (!path) {
        return E_INVALIDARG;
    }
    Close();
    if (!LoadBytes(path)) {
        LogMessage(L"Error! WaveFile::Open <%s>: no file or resource of that name can be read", path);
        Close();
        return E_FAIL;
    }
    MMIOINFO info;
    memset(&info, 0, sizeof(info));
    info.fccIOProc = FOURCC_MEM;
    info.pchBuffer = reinterpret_cast<HPSTR>(Bytes);
    info.cchBuffer = (LONG)ByteCount;
    Handle = ChunksReachable() ? mmioOpenW(nullptr, &info, MMIO_READ) : nullptr;
    if (!Handle || FAILED(ReadHeader()) || FAILED(ResetFile())) {
        LogMessage(L"Error! WaveFile::Open <%s>: no wave file, or its chunks are damaged", path);
        Close();
        return E_FAIL;
    }
    if (!IsPlayableFormat(Format)) {
        LogMessage(L"Error! WaveFile::Open <%s>: sample format %u cannot be played", path, (unsigned)Format->wFormatTag);
        Close();
        return E_FAIL;
    }
    DataSize = DataChunk.cksize;
    return S_OK;
}

HRESULT WaveFile::ResetFile()
{
    if (!Handle) {
        return CO_E_NOTINITIALIZED;
    }
    if (mmioSeek(Handle, (LONG)(RiffChunk.dwDataOffset + 4), SEEK_SET) == -1) {
        return E_FAIL;
    }
    memset(&DataChunk, 0, sizeof(DataChunk));
    DataChunk.ckid = mmioFOURCC('d', 'a', 't', 'a');
    if (mmioDescend(Handle, &DataChunk, &RiffChunk, MMIO_FINDCHUNK) != 0) {
        return E_FAIL;
    }
    // The data chunk may not claim more bytes than the file holds after it.
    if (!ChunkFits(DataChunk, &RiffChunk)) {
        return E_FAIL;
    }
    return S_OK;
}

HRESULT WaveFile::Read(uint8_t* buffer, uint32_t size, uint32_t* count)
{
    if (!Handle) {
        return CO_E_NOTINITIALIZED;
    }
    if (!buffer || !count) {
        return E_INVALIDARG;
    }
    *count = 0;
    const uint32_t wanted = size < DataChunk.cksize ? size : DataChunk.cksize;
    if (wanted == 0) {
        return S_OK;
    }
    // Straight out of the multimedia layer's I/O buffer, refilled whenever it runs dry.
    MMIOINFO info;
    if (mmioGetInfo(Handle, &info, 0) != 0) {
        return E_FAIL;
    }
    for (uint32_t i = 0; i < wanted; i++) {
        if (info.pchNext == info.pchEndRead) {
            if (mmioAdvance(Handle, &info, MMIO_READ) != 0 || info.pchNext == info.pchEndRead) {
                return E_FAIL;
            }
        }
        buffer[i] = static_cast<uint8_t>(*info.pchNext++);
    }
    if (mmioSetInfo(Handle, &info, 0) != 0) {
        return E_FAIL;
    }
    DataChunk.cksize -= wanted;
    *count = wanted;
    return S_OK;
}

HRESULT WaveFile::Close()
{
    if (Handle) {
        mmioClose(Handle, 0);
        Handle = nullptr;
    }
    delete[] Bytes;
    Bytes = nullptr;
    ByteCount = 0;
    delete[] reinterpret_cast<uint8_t*>(Format);
    Format = nullptr;
    DataSize = 0;
    return S_OK;
}
