#include "protocol_excel/SampleTable.h"

#include <string>

namespace korvald::protocol::excel_protocol {
namespace {

constexpr int kFirstBlockRows = 35;
constexpr int kLaterBlockRows = 57;
constexpr int kBlocksPerPage = 3;
constexpr std::string_view kTimeColumns[kBlocksPerPage] = {"A", "C", "E"};
constexpr std::string_view kValueColumns[kBlocksPerPage] = {"B", "D", "F"};

class SampleTableWriter {
 public:
  SampleTableWriter(Frame& frame, bool showMkt)
      : frame_(frame), valueHeading_(showMkt ? "СКТ,°C" : "Темпер.,°C"), top_(frame.row + 1) {}

  void add(std::string timeText, std::string_view valueText) {
    block_.push_back({std::move(timeText), std::string(valueText)});
    if (static_cast<int>(block_.size()) == rows_) writeFullBlock();
  }

  // The samples that fill no whole block, cell by cell, below a page's
  // third block or beside the blocks before it.
  void finish() {
    if (block_.empty()) return;
    int pair = blocksOnPage_;
    int top = top_;
    if (blocksOnPage_ == kBlocksPerPage) {
      pair = 0;
      top = top_ + pageBlockRows_ + 1;
    }
    writeHeadings(pair, top);
    excel::Worksheet& sheet = frame_.protocolSheet();
    int r = top;
    for (const auto& line : block_) {
      ++r;
      frame_.writeTextCell(kTimeColumns[pair], r, line[0], kBoxed);
      frame_.writeTextCell(kValueColumns[pair], r, line[1], {10, false, false, 3});
      excel::Range value = sheet.Range(cell(kValueColumns[pair], r));
      value.Borders().LineStyle(excel::xlContinuous);
      value.NumberFormat("0,000");
    }
    block_.clear();
  }

 private:
  void writeHeadings(int pair, int top) {
    const CellLook heading{10, true, true, 3};
    frame_.writeTextCell(kTimeColumns[pair], top, "Время", heading);
    frame_.writeTextCell(kValueColumns[pair], top, valueHeading_, heading);
  }

  void startTablePage() {
    frame_.row = frame_.nextPageRow();
    frame_.writePageHeader(frame_.row, false);
    frame_.row -= 1;
    top_ = frame_.row + 1;
    blocksOnPage_ = 0;
  }

  void writeFullBlock() {
    if (blocksWritten_ >= kBlocksPerPage && blocksOnPage_ == kBlocksPerPage) startTablePage();
    const int pair = blocksOnPage_;
    writeHeadings(pair, top_);
    excel::Worksheet& sheet = frame_.protocolSheet();
    excel::Range range =
        sheet.Range(cell(kTimeColumns[pair], top_ + 1), cell(kValueColumns[pair], top_ + rows_));
    range.Value(block_);
    range.Borders().LineStyle(excel::xlContinuous);
    range.NumberFormat("0,000000");
    range.Font().Size(10);
    range.HorizontalAlignment(3);
    frame_.noteWritten(top_ + rows_);
    pageBlockRows_ = rows_;
    ++blocksOnPage_;
    if (++blocksWritten_ == kBlocksPerPage) rows_ = kLaterBlockRows;
    block_.clear();
  }

  Frame& frame_;
  std::string valueHeading_;
  excel::TextBlock block_;
  int top_;
  int rows_ = kFirstBlockRows;
  int pageBlockRows_ = kFirstBlockRows;
  int blocksOnPage_ = 0;
  int blocksWritten_ = 0;
};

}  // namespace

void writeSampleTable(Frame& frame, report::GraphSeries& graph) {
  const size_t listed = graph.tableSize();
  frame.run.gauges.setRowMaximum(static_cast<int>(graph.windowSeries.size()));
  SampleTableWriter writer(frame, graph.showMkt);
  for (size_t i = 0; i < listed; ++i) {
    frame.run.gauges.setRow(static_cast<int>(i * graph.tableStep + 1));
    report::TableRow row = graph.tableRow(i);
    writer.add(std::move(row.timeText), row.valueText);
  }
  writer.finish();
}

}  // namespace korvald::protocol::excel_protocol
