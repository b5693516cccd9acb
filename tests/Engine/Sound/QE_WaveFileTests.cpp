/*
 * Checks WaveFile against wave files that are built in memory, written to disk and opened from
 * there. The layout test describes variants as WaveLayout values, turns them into bytes with
 * MakeWaveBytes, and compares what Open leaves behind with a table of expected results, data sizes
 * and extra format bytes. The other two tests cover the error codes of an object with no file
 * open, and the read position, which Read moves forward and ResetFile takes back to the start of
 * the data.
 */
#include "QE_WaveFile.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "TestFiles.h"
#include "WaveBytes.h"

#include <gtest/gtest.h>

// Initialised at namespace scope so that the call runs before the tests start.
static const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

TEST(WaveFile, OpensLayoutsAndRefusesBrokenOnes)
{
    // Declared before any WaveFile, so it is destroyed after them.
    ScratchFolder scratch(L"WaveFileLayouts");
    // Frames are 2 bytes by default (the read test gets 200 bytes from 100 frames), so the 4410
    // bytes expected for this layout are 2205 frames.
    WaveLayout plain;
    WaveLayout dataFirst;
    dataFirst.DataFirst = true;
    WaveLayout otherChunk;
    otherChunk.ExtraChunk = true;
    WaveLayout adpcm;                          // tag 2 without a whole ADPCM header: refused
    adpcm.FormatTag = 2;
    adpcm.Bits = 8;
    adpcm.Channels = 1;
    adpcm.FormatExtra = LittleEndian(4, 2) + "\x01\x02\x03\x04";
    adpcm.FormatSize = 24;
    WaveLayout wholeAdpcm;                     // a non-PCM tag keeps its extra bytes
    wholeAdpcm.FormatTag = 2;
    wholeAdpcm.Bits = 4;
    wholeAdpcm.BlockAlign = 256;
    // A mono block has a 7-byte header that itself holds 2 samples, and 4-bit samples fill the
    // rest: (256 - 7) * 2 + 2 = 500 samples per block. The extra bytes are 2 for that count, 2 for
    // the number of pairs and 7 * 4 for the pairs, 32 in all; with the 18 bytes before them the
    // chunk is 50.
    wholeAdpcm.FormatExtra = AdpcmFormatExtra(256, 1);
    wholeAdpcm.FormatSize = 50;
    wholeAdpcm.Frames = 4;
    WaveLayout stereoAdpcm = wholeAdpcm;
    stereoAdpcm.Channels = 2;
    // Doubling the block with the channels keeps 500 samples per block: 512 less two 7-byte
    // headers leaves 498 bytes, one sample for each channel in every byte, plus the 2 in the
    // header.
    stereoAdpcm.BlockAlign = 512;
    stereoAdpcm.FormatExtra = AdpcmFormatExtra(512, 2);
    WaveLayout adpcm8Bits = wholeAdpcm;
    adpcm8Bits.Bits = 8;
    WaveLayout adpcm3Channels = wholeAdpcm;
    adpcm3Channels.Channels = 3;
    adpcm3Channels.BlockAlign = 768;
    // Block size and extra bytes are scaled to three channels as well, so that the channel count
    // is what gets refused.
    adpcm3Channels.FormatExtra = AdpcmFormatExtra(768, 3);
    WaveLayout adpcmSamples = wholeAdpcm;      // samples per block that the block size does not give
    // substr(4) drops the size word and the sample count, which are replaced here by 32 and 499;
    // the coefficient pairs stay as they were.
    adpcmSamples.FormatExtra = LittleEndian(32, 2) + LittleEndian(499, 2) + AdpcmFormatExtra(256, 1).substr(4);
    WaveLayout adpcmSixPairs = wholeAdpcm;
    adpcmSixPairs.FormatExtra = AdpcmFormatExtra(256, 1, 6);
    // One pair fewer takes 4 bytes off the 50, so the chunk size still agrees with its contents.
    adpcmSixPairs.FormatSize = 46;
    WaveLayout adpcmOverCount = wholeAdpcm;    // nine pairs claimed, seven held
    adpcmOverCount.FormatExtra = AdpcmFormatExtra(256, 1).substr(0, 4) + LittleEndian(9, 2) + AdpcmFormatExtra(256, 1).substr(6);
    WaveLayout adpcmTinyBlock = wholeAdpcm;    // a block no larger than its header
    adpcmTinyBlock.BlockAlign = 7;
    // Two samples is what the formula gives for a 7-byte block, (7 - 7) * 2 + 2, so the count
    // agrees and only the block size is left to refuse.
    adpcmTinyBlock.FormatExtra = LittleEndian(32, 2) + LittleEndian(2, 2) + AdpcmFormatExtra(256, 1).substr(4);
    WaveLayout shortFormat;
    shortFormat.FormatSize = 14;
    WaveLayout overClaim;
    overClaim.ClaimedDataSize = 1000000;
    WaveLayout notWave;
    notWave.Form = "AVI ";
    WaveLayout extraTooBig;                    // the extra size promises more than the chunk holds
    extraTooBig.FormatTag = 3;
    extraTooBig.Bits = 32;
    extraTooBig.FormatExtra = LittleEndian(200, 2);
    extraTooBig.FormatSize = 18;
    WaveLayout wrappingChunk;                  // a size that wraps a 32-bit offset back to an earlier chunk
    wrappingChunk.ExtraChunk = true;
    // Adding the 8-byte chunk header to this size gives exactly 2^32, which is 0 in 32 bits, so a
    // walk over the chunks would stop moving forward.
    wrappingChunk.ExtraChunkClaim = 0xFFFFFFF8u;
    WaveLayout imaAdpcm;                       // read fine, but no voice can play it
    imaAdpcm.FormatTag = 0x11;
    imaAdpcm.FormatExtra = LittleEndian(2, 2) + LittleEndian(505, 2);
    imaAdpcm.FormatSize = 20;
    // The length is passed because the bytes contain zeros, which would otherwise end the string
    // at once.
    const std::string pcmGuidTail("\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 12);
    WaveLayout extensiblePcm;
    extensiblePcm.FormatTag = 0xFFFE;
    // After the size word come 16 valid bits, a 4-byte channel mask and the sub-format, whose
    // first 4 bytes hold the plain format tag, here 1 for PCM. That is 24 bytes on top of the 16
    // fixed ones, hence 40.
    extensiblePcm.FormatExtra = LittleEndian(22, 2) + LittleEndian(16, 2) + LittleEndian(4, 4) + LittleEndian(1, 4) + pcmGuidTail;
    extensiblePcm.FormatSize = 40;
    // Frames the audio engine cannot voice, each read fine before: a sample size no
    // voice takes, a frame size that is not the channels' samples, a rate or channel count
    // out of the engine's range, valid bits above the sample size.
    WaveLayout pcm48Bits;                      // a damaged file's: 48-bit samples in 2-byte frames
    pcm48Bits.Bits = 48;
    // One channel of 48 bits would need 6 bytes a frame.
    pcm48Bits.BlockAlign = 2;
    WaveLayout pcmWideFrame;
    pcmWideFrame.BlockAlign = 4;
    WaveLayout float16Bits;
    float16Bits.FormatTag = 3;
    float16Bits.Bits = 16;
    float16Bits.FormatExtra = LittleEndian(0, 2);
    float16Bits.FormatSize = 18;
    WaveLayout float32Bits = float16Bits;
    float32Bits.Bits = 32;
    WaveLayout pcm24Stereo;
    pcm24Stereo.Bits = 24;
    pcm24Stereo.Channels = 2;
    WaveLayout slowRate;
    slowRate.Rate = 999;
    WaveLayout manyChannels;
    manyChannels.Channels = 65;
    manyChannels.Bits = 8;
    WaveLayout extensibleValidAbove = extensiblePcm;
    // Claims 24 valid bits in a 16-bit sample.
    extensibleValidAbove.FormatExtra = LittleEndian(22, 2) + LittleEndian(24, 2) + LittleEndian(4, 4) + LittleEndian(1, 4) + pcmGuidTail;
    WaveLayout extensibleOther = extensiblePcm;   // extends IMA ADPCM
    extensibleOther.FormatExtra = LittleEndian(22, 2) + LittleEndian(16, 2) + LittleEndian(4, 4) + LittleEndian(0x11, 4) + pcmGuidTail;

    // One file and what Open must make of it. ExtraStart may be left out when ExtraSize is 0,
    // since it is not compared then.
    struct Case {
        const wchar_t* File;
        std::string    Bytes;
        HRESULT        Result;
        uint32_t       DataSize;
        uint16_t       ExtraSize;
        std::string    ExtraStart;             // the first extra bytes after the size word
    };
    // Data sizes are frames times frame size: 2205 * 4 = 8820 for 32-bit float, 2205 * 6 = 13230
    // for 24-bit stereo, and 4 blocks of 256 = 1024 for mono ADPCM.
    const Case cases[] = {
        { L"plain.wav",       MakeWaveBytes(plain),       S_OK,   4410, 0 },
        { L"datafirst.wav",   MakeWaveBytes(dataFirst),   S_OK,   4410, 0 },
        { L"otherchunk.wav",  MakeWaveBytes(otherChunk),  S_OK,   4410, 0 },
        { L"adpcm.wav",       MakeWaveBytes(adpcm),       E_FAIL, 0,    0 },
        { L"wholeadpcm.wav",  MakeWaveBytes(wholeAdpcm),  S_OK,   1024, 32, LittleEndian(500, 2) + LittleEndian(7, 2) },
        { L"stereoadpcm.wav", MakeWaveBytes(stereoAdpcm), S_OK,   2048, 32, LittleEndian(500, 2) + LittleEndian(7, 2) },
        { L"adpcm8bits.wav",  MakeWaveBytes(adpcm8Bits),  E_FAIL, 0,    0 },
        { L"adpcm3ch.wav",    MakeWaveBytes(adpcm3Channels), E_FAIL, 0, 0 },
        { L"adpcmspb.wav",    MakeWaveBytes(adpcmSamples), E_FAIL, 0,   0 },
        { L"adpcm6pairs.wav", MakeWaveBytes(adpcmSixPairs), E_FAIL, 0,  0 },
        { L"adpcmcount.wav",  MakeWaveBytes(adpcmOverCount), E_FAIL, 0, 0 },
        { L"adpcmtiny.wav",   MakeWaveBytes(adpcmTinyBlock), E_FAIL, 0, 0 },
        { L"extpcm.wav",      MakeWaveBytes(extensiblePcm), S_OK, 4410, 22, std::string("\x10\x00\x04\x00\x00\x00\x01\x00", 8) },
        { L"extother.wav",    MakeWaveBytes(extensibleOther), E_FAIL, 0, 0 },
        { L"imaadpcm.wav",    MakeWaveBytes(imaAdpcm),    E_FAIL, 0,    0 },
        { L"wrapping.wav",    MakeWaveBytes(wrappingChunk), E_FAIL, 0,  0 },
        { L"shortfmt.wav",    MakeWaveBytes(shortFormat), E_FAIL, 0,    0 },
        { L"overclaim.wav",   MakeWaveBytes(overClaim),   E_FAIL, 0,    0 },
        { L"notwave.wav",     MakeWaveBytes(notWave),     E_FAIL, 0,    0 },
        { L"extratoobig.wav", MakeWaveBytes(extraTooBig), E_FAIL, 0,    0 },
        { L"tiny.wav",        std::string("RIFF\x04\x00", 6), E_FAIL, 0, 0 },
        { L"pcm48.wav",       MakeWaveBytes(pcm48Bits),   E_FAIL, 0,    0 },
        { L"pcmwide.wav",     MakeWaveBytes(pcmWideFrame), E_FAIL, 0,   0 },
        { L"float16.wav",     MakeWaveBytes(float16Bits), E_FAIL, 0,    0 },
        { L"float32.wav",     MakeWaveBytes(float32Bits), S_OK,   8820, 0 },
        { L"pcm24st.wav",     MakeWaveBytes(pcm24Stereo), S_OK,   13230, 0 },
        { L"slowrate.wav",    MakeWaveBytes(slowRate),    E_FAIL, 0,    0 },
        { L"manych.wav",      MakeWaveBytes(manyChannels), E_FAIL, 0,   0 },
        { L"extvalid.wav",    MakeWaveBytes(extensibleValidAbove), E_FAIL, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.File));
        ASSERT_TRUE(WriteFileBytes(c.File, c.Bytes));
        WaveFile wav;
        EXPECT_EQ(c.Result, wav.Open(c.File));
        // Checked for refused files too, where the size must be 0.
        EXPECT_EQ(c.DataSize, wav.GetSize());
        if (c.Result == S_OK) {
            // Has to be an ASSERT, because the next lines dereference Format.
            ASSERT_NE(nullptr, wav.Format);
            EXPECT_EQ(c.ExtraSize, wav.Format->cbSize);
            if (c.ExtraSize) {
                // The extra bytes must lie directly behind the WAVEFORMATEX in the same block of
                // memory; only the prefix given in the table is compared.
                EXPECT_EQ(0, memcmp(reinterpret_cast<uint8_t*>(wav.Format) + sizeof(WAVEFORMATEX), c.ExtraStart.data(),
                                    c.ExtraStart.size()));
            }
        } else {
            EXPECT_EQ(nullptr, wav.Format);    // a failed open leaves nothing behind
            EXPECT_EQ(nullptr, wav.Handle);
        }
    }
}

TEST(WaveFile, MissingFileAndNullPathAndClosedReads)
{
    WaveFile wav;
    EXPECT_EQ(E_FAIL, wav.Open(L"NoSuchFolder\\NoSuchSound.wav"));
    EXPECT_EQ(E_INVALIDARG, wav.Open(nullptr));
    uint8_t buffer[4];
    uint32_t count = 7;
    // Both opens above failed on this same object, so neither may leave it readable.
    EXPECT_EQ(CO_E_NOTINITIALIZED, wav.Read(buffer, 4, &count));
}

TEST(WaveFile, ReadGivesOnlyTheBytesLeftAndResetStartsAgain)
{
    ScratchFolder scratch(L"WaveFileRead");
    WaveLayout layout;
    layout.Frames = 100;                       // 200 bytes of data
    const std::string bytes = MakeWaveBytes(layout);
    ASSERT_TRUE(WriteFileBytes(L"read.wav", bytes));
    WaveFile wav;
    ASSERT_EQ(S_OK, wav.Open(L"read.wav"));
    uint8_t buffer[300];
    uint32_t count = 0;
    EXPECT_EQ(S_OK, wav.Read(buffer, 150, &count));
    EXPECT_EQ(150u, count);
    EXPECT_EQ(S_OK, wav.Read(buffer, 150, &count));
    EXPECT_EQ(50u, count);                     // only what was left
    // The data chunk is last in this layout, so the final 50 bytes of the file are the ones the
    // second read must return.
    EXPECT_EQ(0, memcmp(buffer, bytes.data() + bytes.size() - 50, 50));
    EXPECT_EQ(S_OK, wav.Read(buffer, 10, &count));
    EXPECT_EQ(0u, count);
    // No data is left at this point, yet a null buffer is still an error, unlike the read of 10
    // bytes before it, which succeeds with a count of 0.
    EXPECT_EQ(E_INVALIDARG, wav.Read(nullptr, 10, &count));
    ASSERT_EQ(S_OK, wav.ResetFile());
    EXPECT_EQ(S_OK, wav.Read(buffer, 300, &count));
    // All 200 bytes come back although 300 were asked for, so the reset restored the full
    // remaining size.
    EXPECT_EQ(200u, count);
}
