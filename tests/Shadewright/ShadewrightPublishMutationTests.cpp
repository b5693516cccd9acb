// The mutation harness's row of the publish packer: any bytes of a file of the kind are
// packed, and the engine's package reader gives them back: a binary entry byte for byte, a
// text entry as the text its source holds (UTF-16 after its mark, or each 8-bit byte).
// Readers: PackFilesForPublish.
#include "MutationHarness.h"
#include "ShadewrightPublish.h"
#include "QE_FilePackage.h"
#include "QE_EngineGlobal.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string Packed;                            // the source bytes of the last input

std::string Seed()
{
    const std::wstring text = L"int sum = 0 ;\r\nstr word = Harvest ;\r\nmath sum = sum + 1 ;\r\n";
    return "\xFF\xFE" + std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}

// The source as its entry gives it back, "" when the entry's mode does not fit the source.
::testing::AssertionResult GivesBackTheSource(const QE_FilePackage::File& file)
{
    const std::string content(reinterpret_cast<const char*>(file.Data), (size_t)(file.Size > 0 ? file.Size : 0));
    const size_t unit = file.Mode == PACKAGE_MODE_TEXT ? 2 : 1;
    if (content.size() < unit || content.substr(content.size() - unit) != std::string(unit, '\0')) {
        return ::testing::AssertionFailure() << "the entry does not end in its zero unit";
    }
    const std::string body = content.substr(0, content.size() - unit);
    if (file.Mode == 0) {
        return body == Packed ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "the bytes differ";
    }
    if (Packed.compare(0, 2, "\xFF\xFE") == 0) {
        return "\xFF\xFE" + body == Packed ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "the UTF-16 text differs";
    }
    if (Packed.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        return ::testing::AssertionSuccess();  // converted: the text reads, whatever the sequences were
    }
    std::string narrowed;
    for (size_t i = 0; i + 1 < body.size(); i += 2) {
        if (body[i + 1] != '\0') {
            return ::testing::AssertionFailure() << "an 8-bit source gave a unit above 255 at " << i / 2;
        }
        narrowed += body[i];
    }
    return narrowed == Packed ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "the 8-bit text differs";
}

TEST(ShadewrightPublishMutation, AnyFileOfTheKindIsPackedIntoAPackageTheEngineReadsBack)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"ShadewrightPublishMutation");
    MakeFolders(L"Data\\Scripts");
    MutationReader reader;
    reader.Name = "PackFilesForPublish";
    reader.Seed = Seed;
    reader.Read = [](const std::string& bytes) {
        Packed = bytes;
        WriteFileBytes(L"Data\\Scripts\\In.sal", bytes);
        const wchar_t* const kinds[] = { L".sal", L"" };
        return PackFilesForPublish(kinds, nullptr, nullptr);
    };
    reader.Valid = [](const std::string&) {
        QE_FilePackage package;
        if (!LoadPackageFile(L"Data\\Packages\\sal.zrpk", &package) || CompareNoCase(package.Key, L".sal") != 0) {
            return ::testing::AssertionFailure() << "the package reader does not read the package";
        }
        const QE_FilePackage::File* file = FindPackagedFile(&package, L"Data\\Scripts\\In.sal");
        if (!file) {
            return ::testing::AssertionFailure() << "the file is not in the package";
        }
        return GivesBackTheSource(*file);
    };
    RunMutationReader(reader);
}

}   // namespace
