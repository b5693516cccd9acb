#ifndef SCRIPT_TEST_RUN_H
#define SCRIPT_TEST_RUN_H

// Running a small script written by a test, and reading back its variables and the log.

#include "QE_ScriptSystem.h"
#include "QE_Actor.h"
#include "TestFiles.h"

#include <memory>
#include <string>
#include <vector>
#include <windows.h>

#include <gtest/gtest.h>

// The script written to path, loaded into the pool and run once (with the parent as its
// object); null when it could not be loaded.
inline CScriptSystem* RunScriptText(const wchar_t* path, const std::string& text, void* parent = nullptr)
{
    EXPECT_TRUE(WriteFileBytes(path, text));
    const int32_t id = LoadScriptSystemFromFile(path);
    EXPECT_GE(id, 0);
    if (id < 0) {
        return nullptr;
    }
    CScriptSystem* s = GetScriptPool()[(uint32_t)id];
    if (parent) {
        s->SetScriptParent(parent);
    }
    RunScriptSystem(s, 0, false);
    return s;
}

// The script written to path and parsed into a system of its own, neither pooled nor run.
inline std::unique_ptr<CScriptSystem> ParseScriptText(const wchar_t* path, const std::string& text)
{
    EXPECT_TRUE(WriteFileBytes(path, text));
    auto s = std::make_unique<CScriptSystem>();
    EXPECT_EQ(s->LoadScriptFromFile(path), 0);
    return s;
}

// The log lines a run of the script file gives (read into a system of its own, run once
// from its first line), the script's own path written as <script>; { "not loaded" } when
// it cannot be loaded. The log file is emptied before the run.
inline std::vector<std::string> ScriptRunLog(const std::wstring& path)
{
    DeleteFileW(L"TessaryLog.txt");
    ClearGlobalScriptVariables();
    auto script = std::make_unique<CScriptSystem>();
    if (script->LoadScriptFromFile(path.c_str()) != 0) {
        return { "not loaded" };
    }
    DeleteFileW(L"TessaryLog.txt");
    RunScriptSystem(script.get(), 0, false);
    std::vector<std::string> lines = ReadLogLines();
    const std::string name = Narrow(path);
    for (std::string& line : lines) {
        for (size_t at = line.find(name); at != std::string::npos; at = line.find(name)) {
            line.replace(at, name.size(), "<script>");
        }
    }
    return lines;
}

// The script an actor's event hook holds; null when it holds none.
inline CScriptSystem* HeldScript(const ActorScript& hook) { return hook.Pointer ? hook.Pointer->Script : nullptr; }

inline int32_t ScriptIntOf(CScriptSystem* s, const wchar_t* name)
{
    const int32_t i = s->IntStack.FindUsed(name);
    EXPECT_GE(i, 0) << "no int variable";
    return i >= 0 ? s->IntStack.Entries[i].Value : -999999;
}

inline float ScriptFloatOf(CScriptSystem* s, const wchar_t* name)
{
    const int32_t i = s->FloatStack.FindUsed(name);
    EXPECT_GE(i, 0) << "no float variable";
    return i >= 0 ? s->FloatStack.Entries[i].Value : -999999.0f;
}

inline qeFloat3 ScriptFloat3Of(CScriptSystem* s, const wchar_t* name)
{
    const int32_t i = s->Float3Stack.FindUsed(name);
    EXPECT_GE(i, 0) << "no float3 variable";
    return i >= 0 ? s->Float3Stack.Entries[i].Value : qeFloat3(-1.0f, -1.0f, -1.0f);
}

inline std::wstring ScriptStrOf(CScriptSystem* s, const wchar_t* name)
{
    const wChar* v = s->StringStack.FindStringValue(name);
    return v ? v : L"<none>";
}

// A whole log line, or a part of the log.
inline bool LogHasLine(const std::string& line) { return FindLine(ReadLogLines(), line) >= 0; }
inline bool LogMentions(const std::string& part) { return ReadLogText().find(part) != std::string::npos; }

#endif
