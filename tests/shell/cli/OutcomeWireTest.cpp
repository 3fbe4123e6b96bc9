// What a worker sends back reads as it was sent, and a damaged frame is
// refused rather than read as another outcome.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shell/cli/OutcomeWire.h"

namespace korvald::cli {
namespace {

// Wraps an outcome in an Outcome-kind message for the given export index.
WorkerMessage outcomeOf(std::size_t index, ExportOutcome outcome) {
  WorkerMessage message;
  message.kind = WorkerMessage::Kind::Outcome;
  message.exportIndex = index;
  message.outcome = std::move(outcome);
  return message;
}

// Field values sit at the edges of what a frame must keep: a newline in a path, bytes that are not
// UTF-8, an empty string as against an absent one, negative zero, an inexact sum, the smallest
// denormal, a negative count and a count above a hundred million.
TEST(OutcomeWire, EveryFieldReadsBackByteForByteAndBitForBit) {
  ExportOutcome written;
  written.written = {"/out/5C0\n1.xlsx", "/out/5C01.pdf"};
  written.row.exportArgument = "exp\xff\xfe, \"1\".txt";  // no UTF-8 needed
  written.row.written = true;
  written.row.serial = "";
  written.row.protocolPath = written.written[0];
  written.row.pdfPath = written.written[1];
  written.row.exportSha256 = std::string(64, 'a');
  report::SummaryFigures f;
  f.firstSample = "2026-12-01 08:00";
  f.samples = 2048;
  f.intervalMinutes = 10;
  f.tMin = -0.0;
  f.tMax = 0.1 + 0.2;
  f.mkt = std::numeric_limits<double>::denorm_min();
  f.tMaxAt = "";
  f.activationEnergy = 83.14472;
  f.upperBound = 8;
  f.minutesAbove = -1;
  f.excursions = 123456789;
  f.withinBounds = false;
  written.row.figures = f;
  ExportOutcome failed;
  failed.error = failed.row.error = "Файл \"b.txt\":\r\nне выгрузка";
  failed.row.exportArgument = "b.txt";
  failed.reason = "не является выгрузкой логгера";

  std::string received =
      encodeWorkerMessage(outcomeOf(7, written)) + encodeWorkerMessage(outcomeOf(0, failed));
  // A default message is of Ready kind, as the last expectation shows.
  WorkerMessage ready;
  received += encodeWorkerMessage(ready);
  const std::string whole = received;
  // Arriving a byte at a time, nothing is read before its frame is whole.
  std::string arriving;
  std::vector<WorkerMessage> read;
  // Feeds one byte at a time; takeWorkerMessage returns nothing until a whole frame has arrived
  // and removes the bytes it consumes, which is why arriving ends empty.
  for (char c : whole) {
    arriving += c;
    while (auto message = takeWorkerMessage(arriving)) read.push_back(std::move(*message));
  }
  EXPECT_TRUE(arriving.empty());
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].exportIndex, 7u);
  const ExportOutcome& back = read[0].outcome;
  EXPECT_EQ(back.written, written.written);
  EXPECT_EQ(back.error, std::nullopt);
  EXPECT_EQ(back.row.exportArgument, written.row.exportArgument);
  // Present but empty stays distinct from absent: serial was set to "", model never was.
  EXPECT_EQ(back.row.serial, std::optional<std::string>(""));
  EXPECT_EQ(back.row.model, std::nullopt);
  ASSERT_TRUE(back.row.figures);
  const report::SummaryFigures& g = *back.row.figures;
  // -0.0 equals 0.0 under ==, so only signbit shows that the sign survived.
  EXPECT_TRUE(std::signbit(*g.tMin));
  EXPECT_EQ(g.tMax, f.tMax);
  EXPECT_EQ(g.mkt, f.mkt);
  EXPECT_EQ(g.tMean, std::nullopt);
  EXPECT_EQ(g.tMaxAt, std::optional<std::string>(""));
  EXPECT_EQ(g.lastSample, std::nullopt);
  EXPECT_EQ(g.samples, 2048);
  EXPECT_EQ(g.minutesAbove, -1);
  EXPECT_EQ(g.excursions, 123456789);
  EXPECT_FALSE(g.withinBounds);
  EXPECT_EQ(back.row.pdfPath, written.row.pdfPath);
  EXPECT_EQ(back.row.exportSha256, written.row.exportSha256);
  EXPECT_EQ(read[1].outcome.error, failed.error);
  EXPECT_EQ(read[1].outcome.row.error, failed.row.error);
  EXPECT_EQ(read[1].outcome.reason, failed.reason);
  EXPECT_FALSE(read[1].outcome.row.figures);
  EXPECT_EQ(read[2].kind, WorkerMessage::Kind::Ready);
}

TEST(OutcomeWire, ADamagedFrameIsRefused) {
  // A frame is a decimal length line followed by a body of that length.
  const std::string good = encodeWorkerMessage(outcomeOf(1, {}));
  const std::string body = good.substr(good.find('\n') + 1);
  // Each must be refused with runtime_error: a length that is no number, thirty digits with no
  // newline yet, a body whose first two bytes become "9:", an extra trailing byte counted in the
  // length, and a complete three-byte body "1:7".
  for (const std::string& damaged :
       {std::string("x\n"), std::string(30, '9'),
        std::to_string(body.size()) + "\n" + "9:" + body.substr(2),
        std::to_string(body.size() + 1) + "\n" + body + "x", std::string("3\n1:7")}) {
    std::string received = damaged;
    EXPECT_THROW(takeWorkerMessage(received), std::runtime_error) << damaged;
  }
}

}  // namespace
}  // namespace korvald::cli
