#pragma once

#include <filesystem>
#include <optional>

#include "framework/game/systems/data.h"
#include "platform/storage/workbook.h"

namespace plummet {

// Configuration that designers keep in spreadsheets.
class ExcelSys {
 public:
  static std::filesystem::path filePath();

  // Nothing when the resource "ExcelConfig" is missing.
  static std::optional<KZConfigDatas> ReadConfigData();
  // The rows of the first sheet. A file that is missing or damaged throws, naming it.
  static Sheet ReadExcel(const std::filesystem::path& path, int& columnNum, int& rowNum);
  // Whether its first `columnNum` cells are all empty.
  static bool IsEmptyRow(const std::vector<std::string>& row, int columnNum);
};

}  // namespace plummet
