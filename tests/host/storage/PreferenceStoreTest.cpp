/*
 * Checks a store of typed values kept in an SQLite file: what it answers, what reaches the file,
 * and what it does when the file is damaged, locked or out of reach. The fixture gives each test
 * its own directory, file path and message log, and Open builds a store on them. Most of the work
 * is done by opening a store, letting its scope end, and opening another that can know just what
 * the file holds. Damage and bad rows are put in between the two, by plain file writes or a
 * separate SQLite connection. The log is checked too, since a healthy store stays silent and a
 * problem is expected to give one message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "host/storage/PreferenceStore.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempDirectory.h"

using host::PreferenceStore;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// A numbered key; built by appending, which also avoids a false -Wrestrict of GCC 12.
std::string Key(const char* prefix, int number) {
    std::string key(prefix);
    key += std::to_string(number);
    return key;
}

class PreferenceStoreTest : public testing::Test {
  protected:
    // The store reports into log_, a fixture member, which outlives any store a test body creates.
    // Calling this again while an earlier store is open gives a second store on the same file.
    PreferenceStore Open() { return PreferenceStore(file_, log_.Sink()); }

    // The files beside the store whose names mark them as moved aside.
    std::vector<std::filesystem::path> AsideFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
            const std::string name = entry.path().filename().string();
            // rfind with position 0 is a starts-with test. A write-ahead log moved along with its
            // database carries -wal in its name and is left out, so one damaged store counts as
            // one file.
            if (name.rfind("prefs.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    void WriteBytes(const std::string& bytes) const {
        std::ofstream(file_, std::ios::binary) << bytes;
    }

    // Declared first because the initializer of file_ uses it, and destroyed last, after the path
    // and the log.
    TempDirectory dir_;
    std::filesystem::path file_ = dir_ / "prefs.db";
    RecordingLog log_;
};

TEST_F(PreferenceStoreTest, FreshStoreAnswersDefaults) {
    PreferenceStore store = Open();
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("UIInroomView_LEVEL", 4), 4);
    // Without a default argument a missing key reads as 0 or as an empty string.
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetFloat("missing", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetString("MiniAds_TsLastUpdate", "0"), "0");
    // Asking for a key with a default must not create it.
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_THAT(log_.Messages(), IsEmpty());
}

TEST_F(PreferenceStoreTest, ValuesSurviveReopeningExactly) {
    // The explicit length keeps the NUL; without it the string would end after the a.
    const std::string binary("a\0b\xff", 4);
    // Values that a careless text conversion would change: 0.1 has no exact binary form, negative
    // zero can lose its sign, and the smallest denormal can round to zero.
    const float floats[] = {0.1f,
                            -0.0f,
                            1e-38f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::denorm_min()};
    {
        PreferenceStore store = Open();
        ASSERT_TRUE(store.SetInt("min", std::numeric_limits<int32_t>::min()));
        ASSERT_TRUE(store.SetInt("max", std::numeric_limits<int32_t>::max()));
        for (int i = 0; i < 6; ++i)
            ASSERT_TRUE(store.SetFloat(Key("f", i), floats[i]));
        // Kept out of the array because NaN compares unequal even to itself; it is checked with
        // isnan below.
        ASSERT_TRUE(store.SetFloat("nan", std::nanf("")));
        ASSERT_TRUE(store.SetString("text", "Tiếng Việt 中文"));
        ASSERT_TRUE(store.SetString("empty", ""));
        ASSERT_TRUE(store.SetString("binary", binary));
        ASSERT_TRUE(store.SetString(std::string("key\0with nul", 12), "v"));
    }
    PreferenceStore store = Open();
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int32_t>::max());
    for (int i = 0; i < 6; ++i) {
        // The default 42 is not among the stored values, so a lost value cannot pass for a correct
        // one.
        const float read = store.GetFloat(Key("f", i), 42.0f);
        // Negative zero equals positive zero, so the comparison below would miss a lost sign.
        EXPECT_EQ(std::signbit(read), std::signbit(floats[i])) << i;
        EXPECT_EQ(read, floats[i]) << i;
    }
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetString("text"), "Tiếng Việt 中文");
    // An empty string is a stored value and differs from a missing key: the read below must not
    // fall back to its default.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("binary"), binary);
    EXPECT_EQ(store.GetString(std::string("key\0with nul", 12)), "v");
    // The key with a NUL inside was not cut to its first three bytes, neither on writing nor on
    // loading.
    EXPECT_FALSE(store.HasKey("key"));
    EXPECT_THAT(log_.Messages(), IsEmpty());
}

// A key holds one typed value; reading it as another type answers the default.
struct MismatchCase {
    const char* name;
    void (*set)(PreferenceStore&);
    // The three expected reads, given the defaults -7, -7.5 and "default" that the test passes.
    // For the Int case the value 5 comes back from GetInt and the other two give their defaults.
    int32_t intRead;
    float floatRead;
    std::string stringRead;
};

class TypeMismatch : public PreferenceStoreTest,
                     public testing::WithParamInterface<MismatchCase> {};

TEST_P(TypeMismatch, OtherTypesReadAsTheirDefault) {
    const MismatchCase& c = GetParam();
    // The first pass sets the value and reads it in the same store; the second opens the file
    // anew, so the type has to be saved with the value. Each store closes at the end of its pass.
    for (int pass = 0; pass < 2; ++pass) {
        PreferenceStore store = Open();
        if (pass == 0) c.set(store);
        EXPECT_TRUE(store.HasKey("k"));
        EXPECT_EQ(store.GetInt("k", -7), c.intRead);
        EXPECT_EQ(store.GetFloat("k", -7.5f), c.floatRead);
        EXPECT_EQ(store.GetString("k", "default"), c.stringRead);
    }
}

// Types are never converted: the string 5 does not read as the number 5. The last two cases set
// one key twice, and the later write replaces the type along with the value.
INSTANTIATE_TEST_SUITE_P(
    Types, TypeMismatch,
    testing::Values(MismatchCase{"Int", [](PreferenceStore& s) { s.SetInt("k", 5); }, 5, -7.5f,
                                 "default"},
                    MismatchCase{"Float", [](PreferenceStore& s) { s.SetFloat("k", 2.5f); }, -7,
                                 2.5f, "default"},
                    MismatchCase{"DigitString", [](PreferenceStore& s) { s.SetString("k", "5"); },
                                 -7, -7.5f, "5"},
                    MismatchCase{"IntReplacedByString",
                                 [](PreferenceStore& s) {
                                     s.SetInt("k", 1);
                                     s.SetString("k", "one");
                                 },
                                 -7, -7.5f, "one"},
                    MismatchCase{"StringReplacedByFloat",
                                 [](PreferenceStore& s) {
                                     s.SetString("k", "one");
                                     s.SetFloat("k", 1.0f);
                                 },
                                 -7, 1.0f, "default"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PreferenceStoreTest, DeletesAreDurable) {
    {
        PreferenceStore store = Open();
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetString("c", "3");
        EXPECT_TRUE(store.DeleteKey("a"));
        // Deleting a key that does not exist succeeds.
        EXPECT_TRUE(store.DeleteKey("never-set"));
        EXPECT_FALSE(store.HasKey("a"));
    }
    {
        PreferenceStore store = Open();
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
        EXPECT_TRUE(store.DeleteAll());
        EXPECT_FALSE(store.HasKey("b"));
        // A write after DeleteAll must survive it; the reopened store finds this key and none of
        // the earlier ones.
        EXPECT_TRUE(store.SetInt("after", 9));
        EXPECT_TRUE(store.Save());
    }
    PreferenceStore store = Open();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_EQ(store.GetInt("after"), 9);
}

TEST_F(PreferenceStoreTest, WritesSurviveTheProcessBeingKilled) {
    constexpr int kCount = 60;
    // The child writes and then kills itself, so no destructor runs and Save is never called.
    // Whatever the parent finds was made durable by the single Set calls.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child has its own copy of log_, whose messages the parent would not see, so they are
        // dropped here and a failed write is reported by the exit code.
        PreferenceStore store(file_, [](const std::string&) {});
        for (int i = 0; i < kCount; ++i) {
            // The remainder picks the type: key3 is the int 3000, key4 the float 0.5, key5 a
            // string of five x. Dividing by 8 is exact in binary, so the floats can be compared
            // with plain equality.
            const std::string key = Key("key", i);
            const bool ok = i % 3 == 0   ? store.SetInt(key, i * 1000)
                            : i % 3 == 1 ? store.SetFloat(key, static_cast<float>(i) / 8.0f)
                                         : store.SetString(key, std::string(i, 'x'));
            // _exit skips destructors and exit handlers; a normal return would run the test
            // framework's remaining code in the child and destroy its copy of the directory
            // object.
            if (!ok) ::_exit(2);
        }
        ::kill(::getpid(), SIGKILL);
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Shows that the child got as far as the kill. Exit code 2 in the message means that a write
    // failed.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    PreferenceStore store = Open();
    for (int i = 0; i < kCount; ++i) {
        const std::string key = Key("key", i);
        if (i % 3 == 0) {
            EXPECT_EQ(store.GetInt(key, -1), i * 1000) << key;
        } else if (i % 3 == 1) {
            EXPECT_EQ(store.GetFloat(key, -1.0f), static_cast<float>(i) / 8.0f) << key;
        } else {
            EXPECT_EQ(store.GetString(key), std::string(i, 'x')) << key;
        }
    }
    EXPECT_THAT(log_.Messages(), IsEmpty());
}

// Files that are not a usable store are moved aside and a fresh store takes their place.
struct DamageCase {
    const char* name;
    // Called with the store closed. It must leave a file at this path, since the test reads its
    // size next.
    void (*damage)(const std::filesystem::path& file);
};

class DamagedFile : public PreferenceStoreTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFile, IsMovedAsideForAFreshStore) {
    {
        PreferenceStore store = Open();
        for (int i = 0; i < 200; ++i)
            store.SetString(Key("k", i), std::string(100, 'v'));
        store.Save();
    }
    GetParam().damage(file_);
    // Taken before the next Open, which moves the damaged file away and puts a new one at this
    // path.
    const auto damagedSize = std::filesystem::file_size(file_);

    PreferenceStore store = Open();
    EXPECT_TRUE(store.IsPersistent());
    // The whole file is given up, even where some rows could still be read.
    EXPECT_FALSE(store.HasKey("k0"));
    ASSERT_THAT(log_.Messages(), SizeIs(1));
    EXPECT_THAT(log_.Messages()[0], HasSubstr("moved it to"));
    const auto aside = AsideFiles();
    ASSERT_THAT(aside, SizeIs(1));
    // The same size suggests the damaged file was moved as it was, not repaired or rewritten, so
    // its content can still be examined.
    EXPECT_EQ(std::filesystem::file_size(aside[0]), damagedSize);

    EXPECT_TRUE(store.SetInt("fresh", 1));
    log_.Clear();
    // The replacement has to be a sound store itself: a second store reads the new value from it
    // without any message.
    EXPECT_EQ(Open().GetInt("fresh"), 1);
    EXPECT_THAT(log_.Messages(), IsEmpty());
}

void Overwrite(const std::filesystem::path& file, std::uintmax_t offset, const std::string& bytes) {
    // Opening for both reading and writing keeps the existing content; writing alone would
    // truncate the file. The file must already exist.
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    stream.seekp(static_cast<std::streamoff>(offset));
    stream << bytes;
}

// BrokenHeader changes one character of SQLite's file signature, the 3 of "SQLite format 3" into a
// 9. The last two cases leave a valid database that is still not a usable store.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedFile,
    testing::Values(DamageCase{"Garbage",
                               [](const std::filesystem::path& f) {
                                   std::ofstream(f, std::ios::binary | std::ios::trunc)
                                       << std::string(
                                              "\x13\x37garbage bytes, not a database\xff\x00", 34);
                               }},
                    DamageCase{
                        "BrokenHeader",
                        [](const std::filesystem::path& f) { Overwrite(f, 0, "SQLite format 9"); }},
                    DamageCase{"DamagedPages",
                               [](const std::filesystem::path& f) {
                                   // Overwrites bytes 4104 to 7103 and leaves the signature at the
                                   // start intact, so the file still looks like a database at
                                   // first. The 200 values of 100 bytes make the file long enough
                                   // to reach past this range.
                                   Overwrite(f, 4096 + 8, std::string(3000, '\xa5'));
                               }},
                    DamageCase{"ForeignDatabase",
                               [](const std::filesystem::path& f) {
                                   // Removed first, so that the new table does not merely join the
                                   // store's own in the old file.
                                   std::filesystem::remove(f);
                                   ASSERT_TRUE(ExecuteSql(
                                       f, "CREATE TABLE other (x); INSERT INTO other VALUES (1)"));
                               }},
                    DamageCase{"NewerFormat",
                               [](const std::filesystem::path& f) {
                                   // The rows stay valid and just the version number changes; a
                                   // store must not touch a format it does not know.
                                   ASSERT_TRUE(ExecuteSql(f, "PRAGMA user_version = 99"));
                               }}),
    [](const auto& info) { return info.param.name; });

TEST_F(PreferenceStoreTest, EmptyFileIsAFreshStore) {
    // SQLite treats a file of zero bytes as an empty database, so this is a new store and not
    // damage.
    WriteBytes("");
    PreferenceStore store = Open();
    EXPECT_TRUE(store.SetInt("a", 1));
    EXPECT_THAT(log_.Messages(), IsEmpty());
    EXPECT_THAT(AsideFiles(), IsEmpty());
}

// Rows that do not hold a valid value are left out; the other values still load.
struct BadRowCase {
    const char* name;
    // Run as SQL on the closed store's file, which gets past the checks the store makes on its own
    // writes.
    const char* insert;
};

class BadRow : public PreferenceStoreTest, public testing::WithParamInterface<BadRowCase> {};

TEST_P(BadRow, IsSkippedWithOneMessage) {
    {
        PreferenceStore store = Open();
        store.SetInt("good", 7);
    }
    ASSERT_TRUE(ExecuteSql(file_, GetParam().insert));
    PreferenceStore store = Open();
    EXPECT_EQ(store.GetInt("good"), 7);
    EXPECT_FALSE(store.HasKey("bad"));
    ASSERT_THAT(log_.Messages(), SizeIs(1));
    EXPECT_THAT(log_.Messages()[0], HasSubstr("ignored 1"));
    // The rejected row must not block its key: a new value can be written and read.
    EXPECT_TRUE(store.SetInt("bad", 3));
    EXPECT_EQ(store.GetInt("bad"), 3);
}

// Numbers are stored as text in a blob, with type 0 for ints and 1 for floats, and the whole text
// has to parse. So 12x, a leading space and an empty value are refused, and 9999999999 is above
// the int32 maximum of 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadRow,
    testing::Values(
        BadRowCase{"UnknownType", "INSERT INTO prefs VALUES ('bad', 9, CAST('1' AS BLOB))"},
        BadRowCase{"IntWithLetters", "INSERT INTO prefs VALUES ('bad', 0, CAST('12x' AS BLOB))"},
        BadRowCase{"IntOutOfRange",
                   "INSERT INTO prefs VALUES ('bad', 0, CAST('9999999999' AS BLOB))"},
        BadRowCase{"IntWithSpace", "INSERT INTO prefs VALUES ('bad', 0, CAST(' 12' AS BLOB))"},
        BadRowCase{"EmptyInt", "INSERT INTO prefs VALUES ('bad', 0, X'')"},
        BadRowCase{"FloatNotANumber", "INSERT INTO prefs VALUES ('bad', 1, CAST('1.5.2' AS BLOB))"},
        BadRowCase{"KeyNotText", "INSERT INTO prefs VALUES (X'626164', 0, CAST('1' AS BLOB))"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PreferenceStoreTest, FailedWriteLeavesTheStoreAsItWas) {
    PreferenceStore store = Open();
    ASSERT_TRUE(store.SetInt("level", 4));
    // Another connection removes the table, so every write of the store fails.
    ASSERT_TRUE(ExecuteSql(file_, "DROP TABLE prefs"));

    EXPECT_FALSE(store.SetInt("level", 5));
    EXPECT_FALSE(store.SetString("new", "x"));
    EXPECT_FALSE(store.DeleteKey("level"));
    EXPECT_FALSE(store.DeleteAll());
    // The values in memory change only when the database write succeeds, so the failed 5 leaves
    // the 4 in place, and neither failed delete removes it.
    EXPECT_EQ(store.GetInt("level"), 4);
    EXPECT_FALSE(store.HasKey("new"));
    // One message for each of the four failed calls.
    ASSERT_THAT(log_.Messages(), SizeIs(4));
    EXPECT_THAT(log_.Messages()[0], HasSubstr("no such table"));

    ASSERT_TRUE(ExecuteSql(file_,
                           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT "
                           "NULL, value BLOB NOT NULL) WITHOUT ROWID"));
    // The same store object recovers once the table is back, with no need to reopen it.
    EXPECT_TRUE(store.SetInt("level", 5));
    EXPECT_EQ(Open().GetInt("level"), 5);
}

TEST_F(PreferenceStoreTest, FileLockedByAnotherProcessIsLeftAlone) {
    {
        PreferenceStore store = Open();
        store.SetInt("level", 6);
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    // A second connection conflicts with the store's just as another process would. The open
    // exclusive transaction keeps even readers out.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    {
        // Waits for the lock as long as the store's busy timeout, then gives up.
        PreferenceStore store = Open();
        EXPECT_FALSE(store.IsPersistent());
        // The store falls back to an empty memory, so the saved level is not visible although it
        // is still in the file.
        EXPECT_FALSE(store.HasKey("level"));
        ASSERT_THAT(log_.Messages(), SizeIs(1));
        EXPECT_THAT(log_.Messages()[0], HasSubstr("another process is using it"));
        // A lock is no damage. Moving the file aside here would take the data from whoever is
        // using it.
        EXPECT_THAT(AsideFiles(), IsEmpty());
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    // In exclusive locking mode the commit alone does not give up the lock; closing the connection
    // does.
    sqlite3_close(other);
    EXPECT_EQ(Open().GetInt("level"), 6);
}

TEST_F(PreferenceStoreTest, UnusableLocationFallsBackToMemory) {
    // SQLite creates a missing file but not a missing directory, so this open fails.
    PreferenceStore store(dir_ / "missing-directory" / "prefs.db", log_.Sink());
    EXPECT_FALSE(store.IsPersistent());
    ASSERT_THAT(log_.Messages(), SizeIs(1));
    EXPECT_THAT(log_.Messages()[0], HasSubstr("in memory only"));
    EXPECT_TRUE(store.SetInt("a", 1));
    EXPECT_EQ(store.GetInt("a"), 1);
    // Save succeeds with nothing to write to, so callers need no special case for a store in
    // memory.
    EXPECT_TRUE(store.Save());
}

TEST_F(PreferenceStoreTest, InMemoryStoreWorksWithoutAFile) {
    PreferenceStore store = PreferenceStore::InMemory(log_.Sink());
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.SetString("a", "b"));
    EXPECT_EQ(store.GetString("a"), "b");
    EXPECT_TRUE(store.DeleteAll());
    EXPECT_FALSE(store.HasKey("a"));
    // Memory was asked for here, so unlike the fallback it is not reported.
    EXPECT_THAT(log_.Messages(), IsEmpty());
}

}  // namespace
