/*
 * Runs the file checker over small text files and records which ones it opens. Check describes one
 * kind of file and passes in the digests of an earlier run; Passed makes such digests from files
 * that are good. Comparing the recorded reads then shows what was skipped, and the returned faults
 * show what was wrong.
 */
#include "platform/storage/file_checks.h"

#include <filesystem>
#include <sstream>

#include "platform/storage/resources.h"
#include "support/engine_test.h"

namespace plummet {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// A kind of file that is good unless it says "bad", whose features are its words, and that counts its reads.
class FileChecks : public EngineTest {
 protected:
  std::vector<FileFault> Check(const FileDigests& known, FileDigests* passed = nullptr) {
    const FileKind kind{{"Notes/*.txt"},
                        [this](const std::string& name) {
                          // Recorded before the content is looked at, so a file that fails is
                          // counted as well. The feature function below leaves no record.
                          read.push_back(name);
                          if (Resources::Read(name).starts_with("bad"))
                            throw std::runtime_error(name + ": it is bad");
                        },
                        false,
                        [](const std::string& name) {
                          std::vector<std::string> words;
                          std::istringstream text(Resources::Read(name));
                          for (std::string word; text >> word;) words.push_back(word);
                          return words;
                        }};
    return CheckFiles({kind}, false, known, passed);
  }

  // As a build would keep them.
  FileDigests Passed() {
    FileDigests passed;
    EXPECT_THAT(Check({}, &passed), IsEmpty());
    // Forget the reads of this first run, so that a test sees just those of its own later check.
    // The digests also go through text and back, which covers their stored form.
    read.clear();
    return ParseDigests(DigestsToText(passed));
  }

  std::vector<std::string> read;
};

TEST_F(FileChecks, AFileThatFailsIsNamedWithWhatIsWrongOnce) {
  WriteAsset("Notes/a.txt", "good words");
  WriteAsset("Notes/b.txt", "bad words");
  WriteAsset("Other/c.txt", "bad, but no kind covers it");
  // The exception says "Notes/b.txt: it is bad", but the fault holds the name and the reason
  // apart, so the name is not repeated.
  EXPECT_THAT(Check({}), ElementsAre(AllOf(Field(&FileFault::name, "Notes/b.txt"),
                                           Field(&FileFault::what, "it is bad"))));
  EXPECT_THAT(read, ElementsAre("Notes/a.txt", "Notes/b.txt"));
}

TEST_F(FileChecks, OnlyWhatChangedSinceTheBuildIsReadAgain) {
  WriteAsset("Notes/a.txt", "good words");
  WriteAsset("Notes/b.txt", "more good words");
  const FileDigests built = Passed();
  EXPECT_THAT(Check(built), IsEmpty());
  EXPECT_THAT(read, IsEmpty());

  // The same bytes, written again, are not checked again; other bytes are.
  WriteAsset("Notes/a.txt", "good words");
  WriteAsset("Notes/b.txt", "bad words");
  EXPECT_THAT(Check(built), ElementsAre(Field(&FileFault::name, "Notes/b.txt")));
  EXPECT_THAT(read, ElementsAre("Notes/b.txt"));
}

TEST_F(FileChecks, AFileInPlaceOfTheGamesOwnKeepsWhatTheCodeMayRelyOn) {
  WriteAsset("Notes/a.txt", "good words");
  const FileDigests built = Passed();
  // The words good and words are both still there, so the added ones do no harm. The next version
  // drops words and is a fault, although its check by itself would pass.
  WriteAsset("Notes/a.txt", "good and more words");
  EXPECT_THAT(Check(built), IsEmpty());
  WriteAsset("Notes/a.txt", "good");
  EXPECT_THAT(Check(built), ElementsAre(Field(&FileFault::what, "it lacks words, which the game's own has")));
}

}  // namespace
}  // namespace plummet
