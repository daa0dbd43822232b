/*
 * Reads assets by name and packs bundles in memory and on disk, checking that names stay inside
 * the asset folders and that a bundle opens just with its own key and unchanged bytes.
 */
#include "platform/storage/bundle.h"
#include "platform/storage/files.h"
#include "platform/storage/resources.h"
#include "support/engine_test.h"

namespace plummet {
namespace {

using Assets = EngineTest;

TEST_F(Assets, ANameCannotLeaveTheAssetFolders) {
  WriteAsset("inner/file", "inside");
  WriteFile(scratch / "secret", "outside");
  EXPECT_EQ(Resources::Find("inner/file"), "inside");
  // Two names climb out with dots, one of them through an existing folder, and the third is an
  // absolute path.
  for (const std::string& name :
       {std::string("../secret"), std::string("inner/../../secret"), (scratch / "secret").string()}) {
    EXPECT_EQ(Resources::Find(name), std::nullopt) << name;
  }
  EXPECT_THAT(Resources::List(".."), testing::IsEmpty());
}

TEST_F(Assets, ASealedBundleNeedsItsKeyAndEveryByte) {
  const ArchiveFiles files{{"a.json", "[1]"}, {"empty", ""}};
  const std::string key = "test" + std::to_string(kStartTime);
  std::string sealed = Bundle::Pack(files, key);
  WriteAsset("StreamingAssets/sealed", sealed);
  EXPECT_EQ(Bundle::LoadInBackground("sealed", key).get()->Assets(), files);
  EXPECT_EQ(Bundle::FromBytes(Bundle::Pack(files))->Assets(), files);

  EXPECT_EQ(Bundle::Load("sealed", "another key"), nullptr);
  EXPECT_EQ(Bundle::Load("sealed"), nullptr);
  // Flipping one bit in the middle has to be noticed even with the right key.
  sealed[sealed.size() / 2] ^= 1;
  WriteAsset("StreamingAssets/sealed", sealed);
  EXPECT_EQ(Bundle::Load("sealed", key), nullptr);
  // The three failed loads return null and each leaves one error that names the bundle.
  EXPECT_THAT(TakeErrors(),
              testing::AllOf(testing::SizeIs(3), testing::Each(testing::HasSubstr("bundle sealed"))));
}

}  // namespace
}  // namespace plummet
