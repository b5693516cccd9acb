#pragma once
// Bounded binary reading of an open QE_FileIO (plain file or package stream): the cursor
// learns how many bytes are left when it is made, and every read, skip and count is
// checked against that before anything is allocated or written.

#include "QE_FileIO.h"

#include <cstdint>
#include <vector>

class QE_ByteCursor {
public:
    // The bytes left are asked of the file layer: a package stream's end seek stops one
    // byte short of its end, so seeking there would lose the file's last byte.
    explicit QE_ByteCursor(QE_FileIO* file) : File(file), Left(file->BytesLeft()) {}

    int64_t BytesLeft() const { return Left; }

    bool Read(void* destination, int64_t n)
    {
        if (n < 0 || n > Left || n > 0x7fffffff) {
            return false;
        }
        if (n == 0) {
            return true;
        }
        if (!File->ReadBytes(destination, (int)n)) {
            Left = 0;
            return false;
        }
        Left -= n;
        return true;
    }

    bool Skip(int64_t n)
    {
        if (n < 0 || n > Left) {
            return false;
        }
        if (File->Seek(n, 1) != 0) {
            return false;
        }
        Left -= n;
        return true;
    }

    bool Back(int64_t n)                       // steps back over bytes just read
    {
        if (n < 0 || File->Seek(-n, 1) != 0) {
            return false;
        }
        Left += n;
        return true;
    }

    template <typename T>
    bool Value(T* value) { return Read(value, (int64_t)sizeof(T)); }

    // A record that a reader of its own reads straight from the file (an effect's block
    // inside an assembly): the bytes it took are counted off, and a reader that went past
    // what the cursor allows fails the cursor too.
    template <typename Reader>
    bool ReadThrough(const Reader& reader)
    {
        const int64_t before = File->Tell();
        const bool read = reader(File);
        const int64_t after = File->Tell();
        if (before < 0 || after < before || after - before > Left) {
            Left = 0;
            return false;
        }
        Left -= after - before;
        return read;
    }

    // A count of records of recordSize bytes each that must all fit in what is left.
    bool Count(int32_t* count, int64_t recordSize)
    {
        if (!Value(count) || *count < 0) {
            return false;
        }
        return recordSize <= 0 || (int64_t)*count <= Left / recordSize;
    }

private:
    QE_FileIO* File;
    int64_t    Left;
};

// The writing side: a block's bytes gathered in one buffer, so that the file layer sees
// one write (or none when the block cannot be made whole).
struct QE_ByteWriter {
    std::vector<uint8_t> Bytes;
    void Put(const void* source, size_t n)
    {
        const uint8_t* b = static_cast<const uint8_t*>(source);
        Bytes.insert(Bytes.end(), b, b + n);
    }
    void Int(int32_t v) { Put(&v, 4); }
    void Float(float v) { Put(&v, 4); }
    void Byte(uint8_t v) { Put(&v, 1); }
    bool WriteTo(QE_FileIO* file) const { return file->WriteBytes(Bytes.data(), (int)Bytes.size()); }
};
