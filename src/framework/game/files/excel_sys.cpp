/*
 * Finds and reads the spreadsheet configuration: a path in the save folder, a JSON resource, and
 * the first sheet of a workbook with its dimensions.
 */
#include "framework/game/files/excel_sys.h"

#include <algorithm>

#include "platform/core/application.h"
#include "platform/storage/files.h"
#include "platform/storage/resources.h"

namespace plummet {

std::filesystem::path ExcelSys::filePath() {
  return Application::Get().saveFolder / "Quarnel/Excel/Block.xlsx";
}

std::optional<KZConfigDatas> ExcelSys::ReadConfigData() {
  const auto text = Resources::Find("ExcelConfig.json");
  if (!text) return std::nullopt;
  return Record::Parse<KZConfigDatas>(*text);
}

Sheet ExcelSys::ReadExcel(const std::filesystem::path& path, int& columnNum, int& rowNum) {
  try {
    const auto bytes = ReadFile(path);
    // Thrown inside the try so that the handler below adds the path to this message too.
    if (!bytes) throw std::runtime_error("cannot be read");
    Sheet rows = ReadFirstSheet(*bytes);
    rowNum = static_cast<int>(rows.size());
    // The first row alone sets the column count; longer rows below don't raise it.
    columnNum = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    return rows;
  } catch (const std::exception& failure) {
    throw std::runtime_error(path.string() + ": " + failure.what());
  }
}

bool ExcelSys::IsEmptyRow(const std::vector<std::string>& row, int columnNum) {
  // Clamping keeps the range inside short rows: 5 columns on a row of 3 cells checks 3, and a
  // count of 0 or less checks none and gives true.
  const auto end = row.begin() + std::clamp(columnNum, 0, static_cast<int>(row.size()));
  return std::all_of(row.begin(), end, [](const std::string& cell) { return cell.empty(); });
}

}  // namespace plummet
