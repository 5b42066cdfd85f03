/*
 * Checks a preference store that seals its values with a key kept in a second file, using real
 * files in a temporary directory. Several tests follow one path: a store is opened in an inner
 * block, written and destroyed, something on disk is changed, and a new store is opened on the
 * same two paths. The inner block matters, because it ends the first store before its files are
 * edited or loaded again. One recording log serves every store of a test, so the expected message
 * counts cover all opens since the start or the last Clear.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

#include "host/storage/PreferenceStore.h"
#include "host/storage/ProtectedStore.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempDirectory.h"

using host::PreferenceStore;
using host::ProtectedStore;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// A file that cannot be opened gives an empty string rather than an error, so a check that some
// text is absent would also pass on a missing file.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

mode_t ModeOf(const std::filesystem::path& file) {
    // Zeroed first, so a failed stat yields mode 0, which cannot match the 0600 the tests expect.
    struct stat info {};
    ::stat(file.c_str(), &info);
    // The mask drops the file type bits and leaves the nine permission bits, so a regular file of
    // mode 0600 compares equal to 0600.
    return info.st_mode & 0777;
}

// Every byte the store has on disk: the database and its write-ahead log.
std::string StoreBytes(const std::filesystem::path& file) {
    // While a connection is open, fresh rows may be only in the log and not yet in the database
    // file. Searching the database alone could miss a value written in plain text.
    const std::filesystem::path wal = file.string() + "-wal";
    return ReadAll(file) + (std::filesystem::exists(wal) ? ReadAll(wal) : std::string());
}

class ProtectedStoreTest : public testing::Test {
  protected:
    // Each call builds a separate store over the same two paths and the shared log, so a second
    // call shows what really reached the disk.
    ProtectedStore Open() { return ProtectedStore(file_, keyFile_, log_.Sink()); }

    int CountFilesStartingWith(const std::string& prefix) const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
            // rfind with position 0 can match at the start of the name only, which makes it a
            // prefix test.
            if (entry.path().filename().string().rfind(prefix, 0) == 0) ++count;
        }
        return count;
    }

    // Declared before the two paths because their initialisers use it; members are initialised in
    // declaration order.
    TempDirectory dir_;
    std::filesystem::path file_ = dir_ / "protected.db";
    std::filesystem::path keyFile_ = dir_ / "protected.key";
    RecordingLog log_;
};

TEST_F(ProtectedStoreTest, ValuesRoundTripAndStayHiddenOnDisk) {
    const std::string document = R"({"Version":3,"Items":["secret-document-text"]})";
    {
        ProtectedStore store = Open();
        // A store that fell back to memory would write nothing, and the checks for hidden text
        // below would then pass without proving anything.
        ASSERT_TRUE(store.IsPersistent());
        ASSERT_TRUE(store.SetString("OtherConfig", document));
        ASSERT_TRUE(store.SetString("Copy", document));
        ASSERT_TRUE(store.SetInt("Number", 123456789));
        ASSERT_TRUE(store.SetFloat("Ratio", 0.25f));
        // Read while the store is still open, so the write-ahead log is part of what is searched.
        EXPECT_THAT(StoreBytes(file_), testing::Not(HasSubstr("secret-document-text")));
        EXPECT_THAT(StoreBytes(file_), testing::Not(HasSubstr("123456789")));
    }
    EXPECT_EQ(ModeOf(keyFile_), 0600u);
    EXPECT_EQ(std::filesystem::file_size(keyFile_), 32u);

    ProtectedStore store = Open();
    EXPECT_EQ(store.GetString("OtherConfig"), document);
    EXPECT_EQ(store.GetString("Copy"), document);
    EXPECT_EQ(store.GetInt("Number"), 123456789);
    EXPECT_EQ(store.GetFloat("Ratio"), 0.25f);
    // Asking for a stored string as an integer gives the caller's fallback, here -1, and adds no
    // log message.
    EXPECT_EQ(store.GetInt("OtherConfig", -1), -1);
    EXPECT_THAT(log_.Messages(), IsEmpty());
}

TEST_F(ProtectedStoreTest, EqualValuesAreSealedDifferently) {
    {
        ProtectedStore store = Open();
        store.SetString("a", "same");
        store.SetString("b", "same");
    }
    // Both rows hold the same plain text, so a count of 2 shows that the sealed bytes differ; a
    // sealing that depended on the value alone would give 1.
    EXPECT_EQ(RunSql(file_, "SELECT count(DISTINCT value) FROM prefs"), "2");
}

TEST_F(ProtectedStoreTest, TamperedValueIsLeftOut) {
    {
        ProtectedStore store = Open();
        store.SetString("kept", "one");
        store.SetString("tampered", "two");
    }
    // Flip one bit of the sealed text.
    auto sealed = RunSql(file_, "SELECT value FROM prefs WHERE key = 'tampered'");
    // Index 30 is changed next, so at least 31 bytes are needed. The plain value has 3, which
    // means that sealing must add at least 28.
    ASSERT_TRUE(sealed && sealed->size() > 30);
    (*sealed)[30] = static_cast<char>((*sealed)[30] ^ 1);
    ASSERT_TRUE(RunSql(file_, "UPDATE prefs SET value = ? WHERE key = 'tampered'", sealed));
    ProtectedStore store = Open();
    EXPECT_EQ(store.GetString("kept"), "one");
    // The damaged entry counts as absent while its neighbour still loads: one bad row does not
    // cost the whole store.
    EXPECT_FALSE(store.HasKey("tampered"));
    ASSERT_THAT(log_.Messages(), SizeIs(1));
    EXPECT_THAT(log_.Messages()[0], HasSubstr("ignored 1"));
}

// A key file that is not exactly a key is moved aside and replaced by a new key.
struct KeyFileCase {
    const char* name;
    std::string content;
};

class MalformedKeyFile : public ProtectedStoreTest,
                         public testing::WithParamInterface<KeyFileCase> {};

TEST_P(MalformedKeyFile, IsReplacedByANewKey) {
    {
        ProtectedStore store = Open();
        store.SetString("old", "value");
    }
    std::ofstream(keyFile_, std::ios::binary | std::ios::trunc) << GetParam().content;

    ProtectedStore store = Open();
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("old"));
    // The log was not cleared after the first open, so the count also shows that creating the
    // original key was silent. The two messages come in order: the key is replaced first, then the
    // row sealed with the old key fails to open.
    ASSERT_THAT(log_.Messages(), SizeIs(2));
    EXPECT_THAT(log_.Messages()[0], HasSubstr("made a new key"));
    EXPECT_THAT(log_.Messages()[1], HasSubstr("ignored 1"));
    EXPECT_EQ(CountFilesStartingWith("protected.key.corrupt-"), 1);
    EXPECT_EQ(std::filesystem::file_size(keyFile_), 32u);
    EXPECT_EQ(ModeOf(keyFile_), 0600u);

    // The name of the unreadable row is used again, to show that a new value takes its place and
    // is sealed with the new key.
    ASSERT_TRUE(store.SetString("old", "replaced"));
    log_.Clear();
    // The temporary store reads the file while the outer one is still open, so the value must
    // already be visible to a second connection.
    EXPECT_EQ(Open().GetString("old"), "replaced");
    EXPECT_THAT(log_.Messages(), IsEmpty());
}

// A key is 32 bytes. The contents have 0, 31, 33 and 65 bytes, so both near misses are covered as
// well as a longer text.
INSTANTIATE_TEST_SUITE_P(Contents, MalformedKeyFile,
                         testing::Values(KeyFileCase{"Empty", ""},
                                         KeyFileCase{"OneByteShort", std::string(31, 'k')},
                                         KeyFileCase{"OneByteLong", std::string(33, 'k')},
                                         KeyFileCase{"HexText", std::string(64, 'a') + "\n"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ProtectedStoreTest, KeyFileReadableByOthersIsRestricted) {
    {
        ProtectedStore store = Open();
        store.SetInt("a", 1);
    }
    ASSERT_EQ(::chmod(keyFile_.c_str(), 0644), 0);
    ProtectedStore store = Open();
    // The loose mode is corrected in place and the key stays in use; a new key would have made
    // this value unreadable.
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(ModeOf(keyFile_), 0600u);
    ASSERT_THAT(log_.Messages(), SizeIs(1));
    EXPECT_THAT(log_.Messages()[0], HasSubstr("readable by its owner only"));
}

TEST_F(ProtectedStoreTest, PlainAndProtectedFilesAreNotMistakenForEachOther) {
    {
        PreferenceStore plain(file_, log_.Sink());
        plain.SetString("k", "plain");
    }
    {
        ProtectedStore store = Open();
        EXPECT_FALSE(store.HasKey("k"));
        ASSERT_THAT(log_.Messages(), SizeIs(1));
        EXPECT_THAT(log_.Messages()[0], HasSubstr("not a preference store of this kind"));
        store.SetString("k", "protected");
    }
    // Drops the message of the first move, so the next count belongs to the plain store alone.
    log_.Clear();
    PreferenceStore plain(file_, log_.Sink());
    EXPECT_FALSE(plain.HasKey("k"));
    ASSERT_THAT(log_.Messages(), SizeIs(1));
    EXPECT_THAT(log_.Messages()[0], HasSubstr("moved it to"));
    // One file was set aside in each direction: first the plain store's, then the protected
    // store's. The two need different names, or the second would replace the first.
    EXPECT_EQ(CountFilesStartingWith("protected.db.corrupt-"), 2);
}

TEST_F(ProtectedStoreTest, KeyThatCannotBeKeptKeepsTheStoreInMemory) {
    // The key's parent folder does not exist, so a new key has nowhere to be written.
    ProtectedStore store(file_, dir_ / "no-such-directory" / "protected.key", log_.Sink());
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.SetString("a", "b"));
    EXPECT_EQ(store.GetString("a"), "b");
    ASSERT_THAT(log_.Messages(), SizeIs(1));
    EXPECT_THAT(log_.Messages()[0], HasSubstr("will not be saved"));
    // No database is created either, since values sealed with a key that is lost at exit could not
    // be read in a later run.
    EXPECT_FALSE(std::filesystem::exists(file_));
}

}  // namespace
