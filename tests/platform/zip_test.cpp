#include <gtest/gtest.h>

#include "platform/core/files.h"
#include "platform/core/zip.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr uint64_t kBound = 1 << 20;

/// Overwrites a little-endian field of each record that begins with `signature`.
void SetField(std::string& archive, std::string_view signature, size_t offset, uint64_t value, size_t size) {
    for (size_t at = archive.find(signature); at != std::string::npos; at = archive.find(signature, at + 1)) {
        for (size_t i = 0; i < size; ++i) archive[at + offset + i] = static_cast<char>(value >> (8 * i));
    }
}

/// Both records of each entry claim this unpacked size.
std::string ClaimingSize(std::string archive, uint64_t size) {
    SetField(archive, std::string_view("PK\x03\x04", 4), 22, size, 4);
    SetField(archive, std::string_view("PK\x01\x02", 4), 24, size, 4);
    return archive;
}

class Zip : public testing::Test {
protected:
    /// What each way of reading makes of the archive, which must agree.
    std::optional<ZipEntries> Read(const std::string& archive, uint64_t bound = kBound) {
        EXPECT_TRUE(Files::Write(mFile, archive));
        const auto inMemory = ReadZip(archive, bound);
        const auto fromFile = ReadZipFile(mFile, bound);
        const auto size = UnpackedZipFileSize(mFile, bound);
        EXPECT_EQ(inMemory, fromFile);
        EXPECT_EQ(size.has_value(), fromFile.has_value());
        if (fromFile) {
            EXPECT_EQ(size, UnpackedZipSize(*fromFile));
            // What an archive that can be read declares is what it holds, so that as much can be set aside for it.
            EXPECT_EQ(ZipFile::Open(mFile)->DeclaredSize(), UnpackedZipSize(*fromFile));
        }
        return fromFile;
    }

    TempFolder mFolder;
    std::string mFile = mFolder / "bundle";
};

TEST_F(Zip, ReadsWhatWasWrittenFromMemoryAndFromItsFile) {
    const ZipEntries entries = {{"a.txt", "alpha"}, {"folder/b.bin", std::string(1000, '\0')}, {"empty", ""}};
    EXPECT_EQ(Read(WriteZip(entries)), entries);
    EXPECT_EQ(Read(WriteZip({})), ZipEntries{});
    EXPECT_FALSE(ReadZipFile(mFolder / "missing"));
    EXPECT_FALSE(Read("not an archive"));
    EXPECT_FALSE(Read(""));
}

TEST_F(Zip, WhatUnpacksPastTheBoundIsRefusedHoweverItIsMadeUp) {
    // Names and entries count too, not only what they hold.
    ZipEntries many;
    for (int i = 0; i < 5000; ++i) many[std::to_string(i)] = "";
    ZipEntries tooMany;
    for (int i = 0; i <= kMostZipEntries; ++i) tooMany[std::to_string(i)] = "";
    const std::string huge = WriteZip({{"huge", std::string(2 * kBound, ' ')}});
    const std::string fits =
        WriteZip({{"a", std::string(kBound * 3 / 5, ' ')}, {"b", std::string(kBound * 3 / 5, ' ')}});
    const struct {
        const char* what;
        std::string archive;
    } cases[] = {
        {"many small entries that add up", WriteZip(many)},
        {"more entries than any archive may list", WriteZip(tooMany)},
        {"one huge entry", huge},
        {"a huge entry that claims to be small", ClaimingSize(huge, 100)},
        {"entries that fit alone but not together", fits},
    };
    for (const auto& [what, archive] : cases) EXPECT_FALSE(Read(archive)) << what;
    EXPECT_TRUE(Read(WriteZip(many), 2 * kBound));
    EXPECT_TRUE(Read(fits, 2 * kBound));
    EXPECT_FALSE(ReadZip(WriteZip({{"huge", std::string(kMostUnpackedZipBytes, ' ')}})));
}

TEST_F(Zip, ADirectoryThatLiesIsRefusedAndANestedArchiveStaysPacked) {
    const std::string small = WriteZip({{"a.txt", "alpha"}});
    // Far more than is there: nothing may be set aside for it before it comes.
    EXPECT_FALSE(Read(ClaimingSize(small, 0xfffffff0)));
    EXPECT_FALSE(Read(ClaimingSize(small, 2), 1ull << 40));
    // A directory that names more entries than any archive may list, or the extended form of the end.
    std::string many = small;
    SetField(many, std::string_view("PK\x05\x06", 4), 10, kMostZipEntries + 1, 2);
    EXPECT_FALSE(Read(many));
    std::string extended = small;
    SetField(extended, std::string_view("PK\x05\x06", 4), 8, 0xffff, 4);
    EXPECT_FALSE(Read(extended));

    const std::string inner = WriteZip({{"huge", std::string(2 * kBound, ' ')}});
    const auto outer = Read(WriteZip({{"inner.zip", inner}}));
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->at("inner.zip"), inner);
}

TEST_F(Zip, WhatTheDirectoryDeclaresIsAllThatMayComeOut) {
    const std::string small = WriteZip({{"a.txt", "alpha"}, {"b.txt", "beta"}});
    const std::string huge = WriteZip({{"huge", std::string(2 * kBound, ' ')}});
    const struct {
        const char* what;
        std::string archive;
        uint64_t declared;
    } cases[] = {
        {"honest", small, 2 * (kZipEntryCost + 5) + 5 + 4},
        {"declaring less than it holds", ClaimingSize(huge, 100), kZipEntryCost + 4 + 100},
        {"declaring more than it holds", ClaimingSize(small, 0xfffffff0), 2 * (kZipEntryCost + 5 + 0xfffffff0ull)},
    };
    for (const auto& [what, archive, declared] : cases) {
        ASSERT_TRUE(Files::Write(mFile, archive));
        auto file = ZipFile::Open(mFile);
        ASSERT_TRUE(file) << what;
        EXPECT_EQ(file->DeclaredSize(), declared) << what;
        // Read within what it declares, and within far more: either way only an honest one gives entries.
        EXPECT_EQ(file->Read(declared).has_value(), archive == small) << what;
        EXPECT_EQ(ZipFile::Open(mFile)->Read(1ull << 40).has_value(), archive == small) << what;
    }
    EXPECT_FALSE(ZipFile::Open(mFolder / "missing"));
    ASSERT_TRUE(Files::Write(mFile, "not an archive"));
    EXPECT_FALSE(ZipFile::Open(mFile));
}

}  // namespace
