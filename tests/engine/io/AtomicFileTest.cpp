/*
 * Checks how AtomicFile replaces, copies and reads files on a real file system: permission bits,
 * exact bytes, links and size limits. Each test works in its own temporary folder, sets modes or
 * links with system calls, and then compares what AtomicFile left behind.
 */
#include "engine/io/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/TempDir.h"
#include "tests/support/WorldTest.h"

namespace {

namespace fs = std::filesystem;
using AtomicFileTest = test::LoggedTest;

// Permission bits of the file at p, without the file type bits. stat follows links, so for a link
// this is the target's mode. If stat fails, the test is marked failed and the zeroed struct gives
// 0.
mode_t ModeOf(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 0777;
}

TEST_F(AtomicFileTest, ARewrittenFileKeepsThePermissionsOfTheOneItReplaces) {
  test::TempDir dir;
  const fs::path file = dir.path() / "prefs.json";
  // 0400 has no write bit, yet the rewrite must succeed: a file replaced as a whole needs no write
  // permission of its own.
  for (mode_t mode : {0600, 0640, 0644, 0400}) {
    ASSERT_TRUE(eng::AtomicFile::Write(file, "old"));
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    ASSERT_TRUE(eng::AtomicFile::Write(file, "new"));
    EXPECT_EQ(ModeOf(file), mode) << std::oct << mode;
    EXPECT_EQ(eng::AtomicFile::Read(file), "new");
  }
  // Through a link, the link is replaced by the file and the file takes the target's permissions.
  const fs::path target = dir.path() / "target.json", link = dir.path() / "link.json";
  ASSERT_TRUE(eng::AtomicFile::Write(target, "t"));
  ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
  fs::create_symlink(target, link);
  ASSERT_TRUE(eng::AtomicFile::Write(link, "through"));
  // This check has to go with the next one: ModeOf follows links, so it would report 0600 even if
  // the link were still there.
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(ModeOf(link), 0600u);
  EXPECT_EQ(eng::AtomicFile::Read(target), "t") << "the target is not written through";
}

TEST_F(AtomicFileTest, CopyAsideKeepsTheFileInPlaceAndAnExactCopyBesideIt) {
  test::TempDir dir;
  const fs::path file = dir.path() / "barberShop_Chair.json";
  // The length is given because the text holds a NUL, at which a plain conversion would stop. Ten
  // bytes up to the brace, the NUL, tail and the literal's closing NUL make 16. The 0xFF byte is
  // not UTF-8, so the copy has to be bytewise.
  const std::string bytes = std::string("{\"a\": \"\xFF\"}\0tail", 16);
  ASSERT_TRUE(eng::AtomicFile::Write(file, bytes));
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  EXPECT_FALSE(eng::AtomicFile::AnyKeptAside(file));
  EXPECT_EQ(eng::AtomicFile::CopyAside(file), file.string() + ".bad-1");
  EXPECT_EQ(eng::AtomicFile::CopyAside(file), file.string() + ".bad-2") << "never over an earlier copy";
  // The empty suffix stands for the file itself, which must still be in place and unchanged.
  for (const char* name : {"", ".bad-1", ".bad-2"}) {
    EXPECT_EQ(eng::AtomicFile::Read(file.string() + name), bytes) << name;
    EXPECT_EQ(ModeOf(file.string() + name), 0600u) << name;
  }
  EXPECT_TRUE(eng::AtomicFile::AnyKeptAside(file));
  // The rewrite that follows replaces the file only: the copies keep the old bytes.
  ASSERT_TRUE(eng::AtomicFile::Write(file, "good entries"));
  EXPECT_EQ(eng::AtomicFile::Read(file.string() + ".bad-1"), bytes);

  // A link is copied as the link, as KeepAside moves it.
  const fs::path link = dir.path() / "prefs.json";
  fs::create_symlink(file, link);
  // Numbers go by the name given: the link starts at 1 although its target already has two copies.
  EXPECT_EQ(eng::AtomicFile::CopyAside(link), link.string() + ".bad-1");
  EXPECT_TRUE(fs::is_symlink(link.string() + ".bad-1"));
  EXPECT_TRUE(fs::is_symlink(link));
}

TEST_F(AtomicFileTest, AFolderThatMayNotBeALinkIsNeitherWrittenNorReadThrough) {
  test::TempDir dir, elsewhere;
  const fs::path folder = dir.path() / "navmesh";
  fs::create_directory_symlink(elsewhere.path(), folder);
  test::TestLog::ExpectError("AtomicFile::Write: cannot open the folder of " + (folder / "mesh.bin").string() +
                             ", Not a directory");
  EXPECT_FALSE(eng::AtomicFile::Write(folder / "mesh.bin", "x", eng::AtomicFile::Folder::NoLink));
  // The refusal comes before anything is created behind the link.
  EXPECT_TRUE(fs::is_empty(elsewhere.path()));

  ASSERT_TRUE(eng::AtomicFile::Write(elsewhere.path() / "mesh.bin", "x"));
  // Without NoLink the same path is followed, so the refusal below is due to the flag and not to a
  // missing file.
  EXPECT_EQ(eng::AtomicFile::Read(folder / "mesh.bin"), "x");
  EXPECT_FALSE(eng::AtomicFile::Read(folder / "mesh.bin", 100, eng::AtomicFile::Folder::NoLink));
  // Nor is the file itself read through a link, and a limit is kept.
  const fs::path real = dir.path() / "real";
  fs::create_directory(real);
  fs::create_symlink(elsewhere.path() / "mesh.bin", real / "link.bin");
  ASSERT_TRUE(eng::AtomicFile::Write(real / "mesh.bin", "12345"));
  EXPECT_FALSE(eng::AtomicFile::Read(real / "link.bin", 100, eng::AtomicFile::Folder::NoLink));
  // The limit is inclusive: five bytes pass a limit of 5. With a limit of 4 the read gives
  // nothing, not the first four bytes.
  EXPECT_EQ(eng::AtomicFile::Read(real / "mesh.bin", 5, eng::AtomicFile::Folder::NoLink), "12345");
  EXPECT_FALSE(eng::AtomicFile::Read(real / "mesh.bin", 4, eng::AtomicFile::Folder::NoLink));
}

}  // namespace
