/*
 * Fills the table of patterns by shape number, the same number that SenenMgr::GetBlockUrl turns
 * into a ring's template. It has to run before a tower is built, as the lookup there throws for a
 * shape without an entry.
 */
#include "game/tower/block_patterns.h"

#include <string_view>

namespace plummet {
namespace {

BlockConfig::Table Rows(std::initializer_list<std::string_view> rows) {
  BlockConfig::Table table;
  for (const std::string_view row : rows) {
    auto& pieces = table.emplace_back();
    // Digits follow one another in the character set, so "101" becomes 1, 0, 1.
    for (const char digit : row) pieces.push_back(digit - '0');
  }
  return table;
}

}  // namespace

void BlockConfig::InitConfig() {
  auto& tables = Single<BlockConfig>().tables_;
  tables[0] = Rows({"111", "101", "100", "110", "010", "001"});
  tables[1] = Rows({"1111", "1110", "1011", "1000", "1001", "1100", "0101", "0010"});
  tables[2] = Rows({"11111", "11110", "10011", "10101", "10111", "00010", "01110", "00101"});
  tables[3] = Rows({"111111", "111000", "111001", "111100", "101001", "011101", "000101", "001000"});
  tables[4] =
      Rows({"11111111", "11100111", "11010011", "10001101", "11101010", "00110010", "01100101", "00001011"});
  tables[5] = Rows({"1111111111", "1111000111", "1000011101", "1111011111", "1100001101", "0011100000",
                    "0101100010", "0000100010"});
  tables[6] =
      Rows({"11111111", "11100111", "11011001", "10001101", "11101010", "00110010", "01100101", "00001011"});
  // A copy of the eight-piece patterns, so a later change to one shape's table leaves the other's
  // alone.
  tables[7] = tables[6];
}

}  // namespace plummet
