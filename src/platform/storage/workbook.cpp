/*
 * Turns the bytes of a workbook into a grid of texts. The archive is unzipped, then ReadContents
 * follows the workbook's links to the first sheet and the shared texts, and ReadFirstSheet places
 * each cell by its row and column. Broken structure that Expect notices is thrown as an error.
 */
#include "platform/storage/workbook.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

#include "platform/storage/zip_archive.h"

namespace plummet {
namespace {

// Bounds the whole rectangle, since one distant cell sizes it all: a lone cell E1000000 would need
// 5,000,000 cells and is refused.
constexpr size_t kMostCells = 4'000'000;

void Expect(bool holds, const std::string& damage) {
  if (!holds) throw std::runtime_error("Damaged workbook: " + damage);
}

// Writers differ in the namespace prefixes they use.
std::string_view LocalName(std::string_view name) { return name.substr(name.find(':') + 1); }

std::vector<pugi::xml_node> Children(pugi::xml_node parent, std::string_view name) {
  std::vector<pugi::xml_node> found;
  for (const pugi::xml_node child : parent) {
    if (LocalName(child.name()) == name) found.push_back(child);
  }
  return found;
}

// A missing child is a null node, whose children and text read as empty, so calls can be chained
// without checks.
pugi::xml_node Child(pugi::xml_node parent, std::string_view name) {
  return parent.find_child([&](pugi::xml_node child) { return LocalName(child.name()) == name; });
}

pugi::xml_document Parse(const ArchiveFiles& files, const std::string& name) {
  const auto file = files.find(name);
  Expect(file != files.end(), name + " is missing");
  pugi::xml_document document;
  // Keeps a text that is nothing but spaces, such as a run between two styled words, which the
  // default options drop.
  const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
  Expect(document.load_buffer(file->second.data(), file->second.size(), options), name + " is not XML");
  return document;
}

// A text is one piece, or runs in different styles.
std::string JoinedText(pugi::xml_node text) {
  std::string joined = Child(text, "t").child_value();
  for (const pugi::xml_node run : Children(text, "r")) joined += Child(run, "t").child_value();
  return joined;
}

struct Contents {
  std::string firstSheet;
  std::vector<std::string> sharedTexts;
};

Contents ReadContents(const ArchiveFiles& files) {
  const auto workbook = Parse(files, "xl/workbook.xml");
  // First in the workbook's own order, whatever the sheet's file is called.
  const pugi::xml_node sheet = Child(Child(workbook.document_element(), "sheets"), "sheet");
  const std::string id =
      sheet.find_attribute([](pugi::xml_attribute each) { return LocalName(each.name()) == "id"; }).value();

  Contents contents;
  const auto links = Parse(files, "xl/_rels/workbook.xml.rels");
  for (const pugi::xml_node link : Children(links.document_element(), "Relationship")) {
    const std::string target = link.attribute("Target").value();
    // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml", while
    // "/xl/worksheets/sheet1.xml" only loses its slash, as names in the archive have none.
    const std::string name = target.starts_with('/') ? target.substr(1) : "xl/" + target;
    if (id == link.attribute("Id").value()) contents.firstSheet = name;
    if (!std::string_view(link.attribute("Type").value()).ends_with("/sharedStrings")) continue;
    const auto texts = Parse(files, name);
    // Empty texts are kept too, because cells refer to texts by position.
    for (const pugi::xml_node text : Children(texts.document_element(), "si"))
      contents.sharedTexts.push_back(JoinedText(text));
  }
  Expect(!contents.firstSheet.empty(), "it has no sheet");
  return contents;
}

// "C7" is in column 3. A cell without a name follows the one before it.
size_t ColumnOf(pugi::xml_node cell, size_t previous) {
  size_t column = 0;
  // Letters count in base 26 with A as 1, so "AB12" gives 1 * 26 + 2 = 28. Looking at four
  // characters at most keeps the column small enough that height times width cannot overflow.
  for (const char letter : std::string_view(cell.attribute("r").value()).substr(0, 4)) {
    if (letter >= 'A' && letter <= 'Z') column = column * 26 + (letter - 'A' + 1);
  }
  return column ? column : previous + 1;
}

std::string TextOf(pugi::xml_node cell, const std::vector<std::string>& sharedTexts) {
  const std::string_view type = cell.attribute("t").value();
  if (type == "inlineStr") return JoinedText(Child(cell, "is"));
  if (type != "s") return Child(cell, "v").child_value();
  // A missing index becomes the largest number, so the check below refuses it instead of taking
  // text 0.
  const size_t index = Child(cell, "v").text().as_uint(~0u);
  Expect(index < sharedTexts.size(), "a cell names a text that is not there");
  return sharedTexts[index];
}

}  // namespace

Sheet ReadFirstSheet(std::string_view workbook) {
  const ArchiveFiles files = Unzip(workbook);
  const Contents contents = ReadContents(files);
  const auto document = Parse(files, contents.firstSheet);

  Sheet sheet;
  size_t row = 0, width = 0;
  for (const pugi::xml_node cells : Children(Child(document.document_element(), "sheetData"), "row")) {
    // A row without a number follows the one before it, starting at 1.
    row = cells.attribute("r").as_uint(row + 1);
    size_t column = 0;
    for (const pugi::xml_node cell : Children(cells, "c")) {
      column = ColumnOf(cell, column);
      width = std::max(width, column);
      const size_t height = std::max(sheet.size(), row);
      // Checked before anything is resized, so a wild position costs no memory. Row 0 would index
      // before the start of the sheet.
      Expect(row >= 1 && height * width <= kMostCells, "a cell is out of range");
      sheet.resize(height);
      sheet[row - 1].resize(width);
      sheet[row - 1][column - 1] = TextOf(cell, contents.sharedTexts);
    }
  }
  // Rows read before a wider one, and rows that were skipped, are still short. With only A1 and C3
  // used, this makes three rows of three.
  for (auto& cells : sheet) cells.resize(width);
  return sheet;
}

}  // namespace plummet
