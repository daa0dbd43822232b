/*
 * Covers reading workbooks and saving game data, with the weight on what happens when a file is
 * damaged or cannot be written. Sound workbooks come from disk; broken ones are made in memory by
 * unzipping a good one, replacing its sheet and zipping it again.
 */
#include "platform/storage/files.h"

#include "framework/game/files/excel_sys.h"
#include "framework/game/files/game_save_sys.h"
#include "platform/storage/zip_archive.h"
#include "support/engine_test.h"

namespace plummet {
namespace {

using Files = EngineTest;

// Both were written by a spreadsheet library: one with shared texts, one with inline texts.
const std::filesystem::path kWorkbooks = std::filesystem::path(PLUMMET_TESTS) / "framework/game";

TEST_F(Files, TheFirstSheetOfAWorkbookIsRead) {
  // Cells come back as text, short rows are filled up to the widest and the blank row is kept, so
  // row indices match the sheet.
  const Sheet expected{
      {"shape", "pieces", "spin"}, {"花 & <ring>", "8", "1.5"}, {"", "", ""}, {"triangle", "", "-2"}};
  for (const char* name : {"blocks.xlsx", "blocks_inline.xlsx"}) {
    int columns = 0, rows = 0;
    const Sheet sheet = ExcelSys::ReadExcel(kWorkbooks / name, columns, rows);
    ASSERT_EQ(sheet, expected) << name;
    EXPECT_EQ(std::pair(columns, rows), std::pair(3, 4));
    // Asking for 9 columns of a row of 3 must not read past its end.
    EXPECT_TRUE(ExcelSys::IsEmptyRow(sheet[2], 9));
    EXPECT_FALSE(ExcelSys::IsEmptyRow(sheet[3], 1));
  }
}

TEST_F(Files, ADamagedWorkbookIsAnError) {
  const std::string whole = ReadFile(kWorkbooks / "blocks.xlsx").value();
  const auto withSheet = [&](const std::string& rows) {
    ArchiveFiles files = Unzip(whole);
    files["xl/worksheets/sheet1.xml"] = "<worksheet><sheetData>" + rows + "</sheetData></worksheet>";
    return Zip(files);
  };
  // In turn: a cut archive, no sheet, an unclosed row, shared text 99 that does not exist, and row
  // 0 where rows count from 1. The last has one cell in the far corner, which would need a table
  // of 1048576 by 16384.
  for (const std::string& bytes :
       {whole.substr(0, whole.size() / 2), Zip({{"other", ""}}), withSheet("<row>"),
        withSheet("<row><c t='s'><v>99</v></c></row>"), withSheet("<row r='0'><c/></row>"),
        withSheet("<row r='1048576'><c r='XFD1048576'/></row>")}) {
    EXPECT_THROW(ReadFirstSheet(bytes), std::runtime_error);
  }
}

TEST_F(Files, AFailedSaveSaysSoAndKeepsTheOldFile) {
  using Numbers = std::vector<int>;
  GameSaveSys saves;
  // With nothing saved yet, the first read gives no value and the second an empty one.
  EXPECT_EQ(saves.ReadGameData<Numbers>(), std::nullopt);
  EXPECT_EQ(saves.ReadGameData<Numbers>(), Numbers());

  std::string calls;
  const auto save = [&](const Numbers& data) {
    saves.SaveGameData(
        data, [&](auto) { calls += "saved "; }, [&] { calls += "failed"; });
  };
  save({1, 2});
  // A directory in the place of the new file makes the next save fail.
  std::filesystem::create_directory(GameSaveSys::m_Path() += ".new");
  save({3});
  EXPECT_EQ(calls, "saved failed");
  EXPECT_EQ(saves.ReadGameData<Numbers>(), (Numbers{1, 2}));
  EXPECT_THAT(TakeErrors(), testing::SizeIs(2));

  saves.PlayerFabsSaveGameData(Numbers{4}, "key");
  EXPECT_EQ(saves.PlayerFabsReadGameData<Numbers>("key"), Numbers{4});
}

}  // namespace
}  // namespace plummet
