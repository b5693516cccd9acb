#pragma once
// The command lines of the editor's two cube map bake programs, checked word by word:
//   texassemble cube -w W -h H -o OUT F0 F1 F2 F3 F4 F5
//   texconv -pow2 -if LINEAR -f BC1_UNORM IN -y -sx SUFFIX -o FOLDER
// A word out of place, a missing value or a size that is no whole number in 1..16384
// refuses the line with a message on the error stream.
#include <string>
#include <vector>

struct AssembleRequest {
    unsigned                  Width = 0, Height = 0;
    std::wstring              Output;
    std::vector<std::wstring> Faces;           // six
};
bool ParseAssembleArgs(const std::vector<std::wstring>& args, AssembleRequest* request, std::wstring* why);

struct ConvertRequest {
    bool         Pow2 = false;
    std::wstring Input;
    std::wstring Suffix;
    std::wstring Folder;
    std::wstring OutputPath() const;           // Folder\<input's name without extension><Suffix>.dds
};
bool ParseConvertArgs(const std::vector<std::wstring>& args, ConvertRequest* request, std::wstring* why);

// The two programs' work; 0 on success, 1 on a refused line, 2 on a failed read or write.
int RunAssemble(const std::vector<std::wstring>& args);
int RunConvert(const std::vector<std::wstring>& args);
