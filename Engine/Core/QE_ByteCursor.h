#pragma once
// Bounded binary reading of an open QE_FileIO (plain file or package stream): the cursor
// learns how many bytes are left when it is made, and every read, skip and count is
// checked against that before anything is allocated or written.

#include "QE_FileIO.h"

#include <cstdint>

class QE_ByteCursor {
public:
    explicit QE_ByteCursor(QE_FileIO* file) : File(file), Left(0)
    {
        const int64_t here = file->Tell();
        if (here >= 0 && file->Seek(0, 2) == 0) {
            const int64_t end = file->Tell();
            Left = end > here ? end - here : 0;
        }
        file->Seek(here < 0 ? 0 : here, 0);
    }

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
