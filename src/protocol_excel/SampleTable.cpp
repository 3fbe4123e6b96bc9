/*
 * Lays the graph's sample list out as two-column blocks of time and value. writeSampleTable hands
 * each printed row to a SampleTableWriter, which collects rows until a block is full and then
 * writes the block in one range in the next free column pair. The first three blocks hold 35 rows
 * each, side by side; every later block holds 57, and a fourth block on a page opens a new page
 * under a page header. finish writes the rows left over, so it must follow the last add.
 */
#include "protocol_excel/SampleTable.h"

#include <string>

namespace korvald::protocol::excel_protocol {
namespace {

constexpr int kFirstBlockRows = 35;
constexpr int kLaterBlockRows = 57;
constexpr int kBlocksPerPage = 3;
constexpr int kTimeColumns[kBlocksPerPage] = {A, C, E};
constexpr int kValueColumns[kBlocksPerPage] = {B, D, F};

class SampleTableWriter {
 public:
  // top_ is the headings row of the current page's blocks; it starts on the row under the cursor.
  SampleTableWriter(ExcelSheetWriter& writer, const char* valueHeading, std::string valueFormat)
      : writer_(writer),
        valueHeading_(valueHeading),
        valueFormat_(std::move(valueFormat)),
        top_(writer.row + 1) {}

  void add(std::string timeText, std::string valueText) {
    block_.push_back({std::move(timeText), std::move(valueText)});
    // A block is written only once it holds rows_ rows; a shorter remainder waits for finish.
    if (static_cast<int>(block_.size()) == rows_) writeFullBlock();
  }

  // The samples that fill no whole block, cell by cell, below a page's
  // third block or beside the blocks before it. A block that would run past
  // the page's end starts the next page, under its header and headings, as
  // a full block does: no printed page goes without the header.
  void finish() {
    if (block_.empty()) return;
    int pair = blocksOnPage_;
    int top = top_;
    if (blocksOnPage_ == kBlocksPerPage) {
      pair = 0;
      // The rest goes below the blocks in A/B, with its headings on the row after their last
      // sample: top_ 10 and 35-row blocks give headings on 46 and samples from 47.
      top = top_ + pageBlockRows_ + 1;
      if (top + static_cast<int>(block_.size()) > writer_.pages.pageEnd()) {
        startTablePage();
        top = top_;
      }
    }
    writeHeadings(pair, top);
    excel::Worksheet& sheet = writer_.protocolSheet();
    int r = top;
    // r starts on the headings row and steps before each write, so the samples fill top + 1
    // onward.
    for (const auto& line : block_) {
      ++r;
      writer_.writeTextCell(kTimeColumns[pair], r, line[0],
                            {.size = 10, .centred = true, .bordered = true});
      writer_.writeTextCell(kValueColumns[pair], r, line[1], {.size = 10, .centred = true});
      excel::Range value = sheet.Range(cellAddress(kValueColumns[pair], r));
      value.Borders().LineStyle(excel::xlContinuous);
      // The same form as a full block's: a block is not told apart by its length.
      value.NumberFormat(valueFormat_);
      value.HorizontalAlignment(excel::xlCenter);
    }
    block_.clear();
  }

 private:
  void writeHeadings(int pair, int top) {
    const CellLook heading{.size = 10, .bold = true, .centred = true, .bordered = true};
    writer_.writeTextCell(kTimeColumns[pair], top, texts::kTimeColumnTitle, heading);
    writer_.writeTextCell(kValueColumns[pair], top, valueHeading_, heading);
  }

  // writer_.row ends one above the row the header left it on, and top_ ends on that row: the same
  // pairing the constructor sets up.
  void startTablePage() {
    writer_.row = writer_.nextPageRow();
    writer_.writePageHeader(writer_.row, false);
    writer_.row -= 1;
    top_ = writer_.row + 1;
    blocksOnPage_ = 0;
  }

  void writeFullBlock() {
    // A fourth full block never goes beside three others: it starts a new page and takes A/B
    // there.
    if (blocksWritten_ >= kBlocksPerPage && blocksOnPage_ == kBlocksPerPage) startTablePage();
    const int pair = blocksOnPage_;
    writeHeadings(pair, top_);
    excel::Worksheet& sheet = writer_.protocolSheet();
    // The range spans rows top_ + 1 to top_ + rows_ of one column pair; for top_ 10 and a 35-row
    // block that is rows 11 to 45.
    excel::Range range = sheet.Range(cellAddress(kTimeColumns[pair], top_ + 1),
                                     cellAddress(kValueColumns[pair], top_ + rows_));
    range.Value(block_);
    range.Borders().LineStyle(excel::xlContinuous);
    range.NumberFormat(valueFormat_);
    range.Font().Size(10);
    range.HorizontalAlignment(excel::xlCenter);
    // Only the block's last row is noted; blocks on a page share top_, and writer_.row is not
    // moved here.
    writer_.noteWritten(top_ + rows_);
    pageBlockRows_ = rows_;
    ++blocksOnPage_;
    // The count runs across pages, so the switch to 57-row blocks happens once, after the third
    // block overall.
    if (++blocksWritten_ == kBlocksPerPage) rows_ = kLaterBlockRows;
    block_.clear();
  }

  ExcelSheetWriter& writer_;
  std::string valueHeading_;
  std::string valueFormat_;
  excel::TextBlock block_;
  int top_;
  int rows_ = kFirstBlockRows;
  // Height of the blocks on the current page, used by finish: rows_ is already 57 after the first
  // page's third block, while those blocks are 35 tall.
  int pageBlockRows_ = kFirstBlockRows;
  int blocksOnPage_ = 0;
  int blocksWritten_ = 0;
};

}  // namespace

void writeSampleTable(ExcelSheetWriter& writer, const GraphContent& content) {
  const report::GraphSeries& graph = content.series;
  const size_t listed = graph.tableSize();
  // The maximum is the window series' length, while the position below steps by tableStep per
  // listed row; row i = 2 with tableStep 5 reports 11.
  writer.run.gauges.setRowMaximum(static_cast<int>(graph.windowSeries.size()));
  SampleTableWriter table(writer, content.tableValueTitle(),
                          localDecimalFormat(content.valueDecimals));
  for (size_t i = 0; i < listed; ++i) {
    writer.run.gauges.setRow(static_cast<int>(i * graph.tableStep + 1));
    PrintedRow row = content.printedRow(i);
    table.add(std::move(row.timeText), std::move(row.valueText));
  }
  // Without this call, a last block shorter than rows_ would never be written.
  table.finish();
}

}  // namespace korvald::protocol::excel_protocol
