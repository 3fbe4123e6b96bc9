// How one cell looks, and the workbook's table of distinct looks.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "excel/XlConstants.h"

namespace korvald::excel {

struct BorderEdge {
  int lineStyle = xlLineStyleNone;
  int weight = xlThin;
  auto operator<=>(const BorderEdge&) const = default;
};

enum class Edge { kLeft = 0, kTop = 1, kBottom = 2, kRight = 3 };

struct CellFormat {
  // A new workbook's standard font.
  std::string fontName = "Calibri";
  double fontSize = 11;
  bool bold = false;
  int horizontalAlignment = xlGeneral;
  int verticalAlignment = xlBottom;
  // A text wider than its cell is drawn smaller, inside the cell.
  bool shrinkToFit = false;
  std::array<BorderEdge, 4> edges{};
  // In the locale's codes; empty for the general format.
  std::string numberFormat;

  BorderEdge& edge(Edge which) { return edges[static_cast<size_t>(which)]; }
  const BorderEdge& edge(Edge which) const { return edges[static_cast<size_t>(which)]; }
  auto operator<=>(const CellFormat&) const = default;
};

// Cells refer to their look by index, so a sheet of thousands of alike cells
// holds only a handful of formats. Index 0 is the standard look.
class FormatTable {
 public:
  FormatTable() { intern(CellFormat{}); }

  uint32_t intern(const CellFormat& format) {
    const auto [it, added] = index_.try_emplace(format, static_cast<uint32_t>(formats_.size()));
    if (added) formats_.push_back(format);
    return it->second;
  }
  const CellFormat& at(uint32_t id) const { return formats_.at(id); }
  size_t size() const { return formats_.size(); }

 private:
  std::vector<CellFormat> formats_;
  std::map<CellFormat, uint32_t> index_;
};

}  // namespace korvald::excel
