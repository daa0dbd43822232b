#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstring>

#include "platform/core/application.h"
#include "play/play.h"

namespace plummet {
namespace {

namespace fs = std::filesystem;

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

uintmax_t Bytes(const fs::path& folder) {
  uintmax_t bytes = 0;
  for (const auto& entry : fs::directory_iterator(folder)) bytes += entry.file_size();
  return bytes;
}

// The whole game on its saves, weighed after every frame.
class SaveFolder : public Play {
 protected:
  void OnStarted() override {
    Application::Get().frameBegins.Connect(Owner::App(), [this] {
      if (fs::exists(options.saveFolder)) most = std::max(most, Bytes(options.saveFolder));
    });
    Play::OnStarted();
  }

  uintmax_t most = 0;
};

TEST_F(SaveFolder, HoldsLittleMoreThanTheSaveOverSixLevels) {
  Launch();
  PlayOnTo(7);
  const uintmax_t save = fs::file_size(options.saveFolder / "preferences.db");
  // A save adds a page of 4 KB to the log, which is folded back into the file after each save: so the 8 KB
  // save and a log of a page or two, where six levels used to leave 420 KB.
  EXPECT_LE(most, 3 * save);
  EXPECT_GT(most, save);
}

// The saves on a small disk of their own: a memory file system, mounted where only this process sees it.
class SmallDisk : public SaveFolder {
 protected:
  void SetUp() override {
    disk = scratch / "disk";
    fs::create_directory(disk);
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("saves", disk.c_str(), "tmpfs", 0, "size=1m") != 0) {
      GTEST_SKIP() << "No disk can be mounted here: " << std::strerror(errno);
    }
    options.saveFolder = disk / "save";
    Start();
  }

  ~SmallDisk() override {
    engine.reset();
    umount2(disk.c_str(), MNT_DETACH);
  }

  // Takes up all but this much room.
  void LeaveFree(uintmax_t bytes) {
    struct statvfs room {};
    ASSERT_EQ(statvfs(disk.c_str(), &room), 0);
    const uintmax_t free = uintmax_t{room.f_bavail} * room.f_frsize;
    ASSERT_GE(free, bytes);
    const int filler = open((disk / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    ASSERT_EQ(posix_fallocate(filler, static_cast<off_t>(fs::file_size(disk / "filler")),
                              static_cast<off_t>(free - bytes)),
              0);
    close(filler);
  }

  fs::path disk;
};

TEST_F(SmallDisk, LevelsWonWithLittleRoomAreKeptAndNoRoomLosesNoneBeforeIt) {
  LaunchAt(3);
  // With an empty log.
  Pause();
  Resume();
  LeaveFree(48 << 10);
  PlayOnTo(9);
  QuitAndRestart();
  EXPECT_EQ(Level(), 9);
  EXPECT_THAT(TakeErrors(), SizeIs(0));

  Pause();
  Resume();
  LeaveFree(0);
  PlayOnTo(10);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
  KillAndRestart();
  EXPECT_EQ(Level(), 9);
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("Cannot save")));

  fs::remove(disk / "filler");
  PlayOnTo(10);
  KillAndRestart();
  EXPECT_EQ(Level(), 10);
}

TEST_F(SmallDisk, ALevelWonAsTheDiskFillsUpIsKept) {
  LaunchAt(3);
  Run(3);
  LeaveFree(0);
  PlayOnTo(4);
  QuitAndRestart();
  EXPECT_EQ(Level(), 4);
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("Cannot save")));
}

}  // namespace
}  // namespace plummet
