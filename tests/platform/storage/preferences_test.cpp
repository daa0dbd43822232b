/*
 * Stores preferences, then ends the program in different ways and checks what a restart finds. The
 * cases are a kill after a save, a kill at varied moments during saving, a disk that takes no more
 * data, and a store filled with rubbish.
 */
#include "platform/storage/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace plummet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Saves = EngineTest;

TEST_F(Saves, OnlyWhatWasSavedSurvivesAKill) {
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  const std::string awkward("'); DROP\0\xff", 10);
  Preferences::Set(awkward, awkward);
  Preferences::Set("int", -3);
  Preferences::Set("float", 2.0f);
  Preferences::Set("erased", "1");
  Preferences::Save();
  Preferences::Erase("erased");
  // Pausing has to save as well, or the erased key would be back after the kill.
  Pause();
  const auto saved = Preferences::All();
  Preferences::Set("late", 1);
  KillAndRestart();
  EXPECT_EQ(Preferences::All(), saved);
  EXPECT_EQ(Preferences::GetString("int", "other kind"), "other kind");
}

TEST_F(Saves, AKilledProcessLeavesOneWholeSave) {
  constexpr int kKeys = 40;
  for (int round = 0; round < 8; ++round) {
    engine.reset();
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    const pid_t child = fork();
    if (child == 0) {
      Preferences::Open(options.saveFolder);
      // The child never leaves this loop, so it cannot run on into the rest of the tests; the
      // parent's kill ends it.
      for (int save = 0;; ++save) {
        for (int key = 0; key < kKeys; ++key)
          Preferences::Set(std::to_string(key), std::string(900, 'a' + save % 26));
        Preferences::Save();
        if (save == 0) close(saved[1]);
      }
    }
    // The parent must close its own writing end, or the read below would not see the end of the
    // pipe. That end arrives once the child has finished its first save.
    close(saved[1]);
    char none = 0;
    ASSERT_EQ(read(saved[0], &none, 1), 0);
    close(saved[0]);
    // The wait grows from 0 to 11.9 ms, so the kills fall at different points of a save.
    usleep(1700 * round);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    Start();
    ASSERT_EQ(Preferences::All().size(), size_t{kKeys});
    // One save gives the 40 keys the same letter, so two different values would mean a mixture of
    // saves.
    for (const auto& [key, value] : Preferences::All()) ASSERT_EQ(value, Preferences::All().at("0")) << key;
  }
}

TEST_F(Saves, AFullDiskIsReportedOnceAndCaughtUpWithLater) {
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Just the soft limit drops to zero; keeping the hard one allows it to be raised again below.
  const rlimit full{0, roomy.rlim_max};
  // Writing past the limit raises this signal, which by default ends the process. Ignored, it lets
  // the write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  Preferences::Set("level", 9);
  Preferences::Save();
  Preferences::Save();
  setrlimit(RLIMIT_FSIZE, &roomy);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
  QuitAndRestart();
  EXPECT_EQ(Preferences::GetInt("level"), 9);
}

TEST_F(Saves, ADamagedStoreIsSetAside) {
  engine.reset();
  const std::string rubbish(5000, 'x');
  WriteFile(options.saveFolder / "preferences.db", rubbish);
  Start();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside")));
  // The old bytes are kept unchanged under a new name, while a fresh store takes their place and
  // works.
  EXPECT_EQ(ReadFile(options.saveFolder / "preferences.db.damaged-1"), rubbish);
  Preferences::Set("level", 1);
  QuitAndRestart();
  EXPECT_EQ(Preferences::GetInt("level"), 1);
}

}  // namespace
}  // namespace plummet
