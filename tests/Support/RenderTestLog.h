#pragma once
// Reading the program's log back in tests: the number of lines that hold a text. Other
// test programs append to the same file, so tests compare counts before and after.

#include <cstdio>
#include <cstring>

inline int CountLogLinesWith(const char* text)
{
    FILE* file = fopen("TessaryLog.txt", "rt");
    if (!file) {
        return 0;
    }
    int count = 0;
    static char line[70000];
    while (fgets(line, sizeof(line), file)) {
        if (strstr(line, text)) {
            count++;
        }
    }
    fclose(file);
    return count;
}
