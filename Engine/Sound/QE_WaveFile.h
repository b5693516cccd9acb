#pragma once
// One RIFF WAVE file opened for reading: its format record and its data chunk. The file
// is read whole through the engine's file layer (mods, DLC, packages, disk) and parsed
// through the multimedia file functions as a memory file; a name that no file answers
// may be a "WAVE" or "WAV" resource of the program. Every chunk size is checked against
// the bytes that are really there before anything is allocated for it.

#include "QE_Types.h"

#include <windows.h>
#include <mmsystem.h>
#include <cstdint>

const uint32_t WAVE_FILE_SIZE_LIMIT = 256u * 1024u * 1024u;   // larger files are refused

class WaveFile {
public:
    WaveFile();
    ~WaveFile();                               // closes what is still open
    WaveFile(const WaveFile&) = delete;
    WaveFile& operator=(const WaveFile&) = delete;

    HRESULT  Open(const wChar* path);          // S_OK; E_INVALIDARG for null; E_FAIL missing or malformed
    uint32_t GetSize() const { return DataSize; }   // the data chunk's size as opened
    HRESULT  ResetFile();                      // positions on the start of the data chunk
    HRESULT  Read(uint8_t* buffer, uint32_t size, uint32_t* count);   // up to size bytes of data
    HRESULT  Close();                          // closes the file, frees the copy and the format
    void     CloseQuiet() { Close(); }

    WAVEFORMATEX* Format;                      // owned; 18 bytes plus the format's extra bytes; null when closed
    HMMIO         Handle;                      // the memory file over Bytes
    MMCKINFO      DataChunk;                   // cksize counts the data bytes left to read
    MMCKINFO      RiffChunk;
    uint32_t      DataSize;                    // the data chunk's size when it was found
    uint8_t*      Bytes;                       // owned copy of the file or resource
    uint32_t      ByteCount;

private:
    bool    LoadBytes(const wChar* path);      // from the file layer, else from a resource
    bool    LoadResourceBytes(const wChar* name);
    HRESULT ReadHeader();
    bool    ChunkFits(const MMCKINFO& chunk, const MMCKINFO* parent) const;
    bool    ChunksReachable() const;           // "fmt " and "data" lie behind chunks that fit
public:
    static bool IsPlayableFormat(const WAVEFORMATEX* format);   // what the audio engine can voice
};
