// What both generators print alike, written once: each generator's test
// binary instantiates this suite with a format type that writes a protocol
// of a fixture export and reads its printed sheet back,
//
//   struct Format {
//     // Why no protocol can be written here ("" when one can).
//     static std::string unavailable();
//     // `adjust` changes the options the format gives the fixture.
//     static std::unique_ptr<PrintedSheet> write(const std::string& fixture,
//                                                const AdjustOptions& adjust = {});
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(Excel, SharedExpectations, Format);
//
// The expectations read texts in their order down a column, not by address:
// the two generators place some blocks a row apart, but print the same texts
// in the same order. Include this header in one file per test binary.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/ReportOptions.h"
#include "support/UnderCi.h"

namespace korvald::protocol::testing {

// A protocol's printed sheet, rows numbered from 1 as the sheet shows them.
class PrintedSheet {
 public:
  virtual ~PrintedSheet() = default;
  virtual std::string text(int column, int row) const = 0;
};

using AdjustOptions = std::function<void(ReportOptions&)>;

namespace shared {

enum : int { A, B, C, D, E, F };

// The non-empty texts of `column` from row `first` to `last`, top down.
inline std::vector<std::string> columnTexts(const PrintedSheet& sheet, int column, int first,
                                            int last) {
  std::vector<std::string> texts;
  for (int row = first; row <= last; ++row) {
    std::string text = sheet.text(column, row);
    if (!text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

// The first row from `from` to `last` whose column-A text is `text`; 0 when none.
inline int rowOf(const PrintedSheet& sheet, const std::string& text, int from, int last) {
  for (int row = from; row <= last; ++row)
    if (sheet.text(A, row) == text) return row;
  return 0;
}

// The texts of a row from column A on.
inline std::vector<std::string> rowTexts(const PrintedSheet& sheet, int row, int columns) {
  std::vector<std::string> texts;
  for (int column = A; column < columns; ++column) texts.push_back(sheet.text(column, row));
  return texts;
}

// The rows from `first` to `last` that open a page: "Страница N из M" in F.
inline std::vector<int> headerRows(const PrintedSheet& sheet, int first, int last) {
  std::vector<int> rows;
  for (int row = first; row <= last; ++row)
    if (sheet.text(F, row).rfind("Страница ", 0) == 0) rows.push_back(row);
  return rows;
}

}  // namespace shared

template <class Format>
class SharedExpectations : public ::testing::Test {
 protected:
  // The protocol of the fixture with both lists, a label, a histogram and a
  // graph: page 1 the setup, page 2 (from row 61) the excursions, page 3
  // (from row 121) the histogram.
  const PrintedSheet& sheet() {
    if (!sheet_) sheet_ = Format::write("oo-protocol-export.txt");
    return *sheet_;
  }
  void SetUp() override {
    const std::string reason = Format::unavailable();
    if (reason.empty()) return;
    if (korvald::testing::underCi()) FAIL() << reason;
    GTEST_SKIP() << reason;
  }

 private:
  std::unique_ptr<PrintedSheet> sheet_;
};

TYPED_TEST_SUITE_P(SharedExpectations);

TYPED_TEST_P(SharedExpectations, PageOneEchoesTheDeviceAndTheOptions) {
  using namespace shared;
  const PrintedSheet& sheet = this->sheet();
  const std::vector<std::string> texts = columnTexts(sheet, A, 3, 60);
  ASSERT_GE(texts.size(), 5u);
  EXPECT_EQ(texts[0], "Установочные параметры устройства КАЛИНОР");
  // The conclusion stands between the device lines and the label.
  const auto label = std::find(texts.begin(), texts.end(), "Ярлык");
  ASSERT_GE(texts.end() - label, 3);
  EXPECT_NE(std::find(texts.begin(), label, "Заключение"), label);
  EXPECT_EQ(label[1], "Рейс 17 Тверь - Клин");
  EXPECT_EQ(label[2], "Паллета 1 из 1");
  // The status block without the next block's heading, then the settings.
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Выходы за пределы:"), texts.end());
  const auto settings = std::find(texts.begin(), texts.end(), "Установочные параметры протокола");
  ASSERT_NE(settings, texts.end());
  EXPECT_EQ(std::vector<std::string>(settings, texts.end()),
            (std::vector<std::string>{
                "Установочные параметры протокола",
                "Выход за температурные границы",
                "Верхняя",
                "Выходы за границы, менее чем на 1 мин. не показаны",
                "Гистограмма температур",
                "Пропуская карманы, заполненные меньше чем 1 мин.",
                "Тип диаграммы: гистограмма",
                "Значения диаграммы: \"Время, сут:ч:м\"",
                "Диапазон температур от -40°C до 85°C",
                "График температуры",
                "Шаг: 1 отсч.",
                "Интервал с 01.12.2026 08:00 по 01.12.2026 12:50",
            }));
  const int lists = rowOf(sheet, "Верхняя", 3, 60);
  ASSERT_GT(lists, 0);
  EXPECT_EQ(sheet.text(B, lists), "Нижняя");
}

TYPED_TEST_P(SharedExpectations, ExcursionPageHasTotalsAndBothIntervalTables) {
  using namespace shared;
  const PrintedSheet& sheet = this->sheet();
  EXPECT_EQ(sheet.text(F, 61).rfind("Страница 2 из ", 0), 0u);
  const std::vector<std::string> texts = columnTexts(sheet, A, 62, 120);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Выход за температурные границы",
                       "Общее время нахождения вне заданных границ",
                       "Граница (°C)",
                       "Верхн. 8",
                       "Нижн. 2",
                       "Интервалы нахождения за верхней температурной границей 8 °C",
                       "Дата, Время с ... по ...",
                       "01.12.26 08:30",
                       "01.12.26 11:00",
                       "Интервалы нахождения за нижней температурной границей 2 °C",
                       "Дата, Время с ... по ...",
                       "01.12.26 10:00",
                   }));
  const int titles = rowOf(sheet, "Граница (°C)", 62, 120);
  ASSERT_GT(titles, 0);
  EXPECT_EQ(rowTexts(sheet, titles, 4),
            (std::vector<std::string>{"Граница (°C)", "Время (в мин.)", "Время (в час.)",
                                      "Время (в сут.)"}));
  const int upper = rowOf(sheet, "01.12.26 08:30", 62, 120);
  ASSERT_GT(upper, 0);
  EXPECT_EQ(rowTexts(sheet, upper, 3),
            (std::vector<std::string>{"01.12.26 08:30", "01.12.26 09:10", "00 сут. 00ч. 40 мин"}));
  EXPECT_EQ(sheet.text(C, upper - 1), "Время превышения. мин.");
}

TYPED_TEST_P(SharedExpectations, HistogramPageListsTheShownBins) {
  using namespace shared;
  const PrintedSheet& sheet = this->sheet();
  const std::vector<std::string> texts = columnTexts(sheet, A, 122, 150);
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
            (std::vector<std::string>{"Гистограмма температур", "Диапазон от -40°C до 85°C.",
                                      "Пропуская карманы, заполненные меньше чем 1 мин.",
                                      "Карман температур, °C"}));
  const int headings = rowOf(sheet, "Карман температур, °C", 122, 180);
  ASSERT_GT(headings, 0);
  EXPECT_EQ(sheet.text(C, headings), "Время, сут:ч:м");
  // The empty bin is left out. (The time is a typed duration in a workbook,
  // a text in a spreadsheet: each generator's own tests read it.)
  EXPECT_EQ(rowTexts(sheet, headings + 1, 2), (std::vector<std::string>{"2", "4"}));
}

// Without the setup block, page 1 holds the title and the conclusion, and
// the excursion section goes on below them, its chart and both tables on
// the page; the histogram, too long for the rest, opens page 2.
TYPED_TEST_P(SharedExpectations, WithoutTheSetupPageOneHoldsTheNextSection) {
  using namespace shared;
  const auto written =
      TypeParam::write("oo-protocol-export.txt", [](ReportOptions& o) { o.showSetup = false; });
  const PrintedSheet& sheet = *written;
  EXPECT_EQ(headerRows(sheet, 1, 60), std::vector<int>{1});
  const int heading = rowOf(sheet, "Выход за температурные границы", 3, 60);
  ASSERT_GT(heading, rowOf(sheet, "Заключение", 3, 60));
  // The chart's 18 rows, the totals and the tables, all above row 60.
  EXPECT_LE(heading + 18, rowOf(sheet, "Общее время нахождения вне заданных границ", 3, 60));
  EXPECT_GT(rowOf(sheet, "01.12.26 10:00", 3, 60), 0) << "the lower table's row";
  EXPECT_EQ(sheet.text(F, 61).rfind("Страница 2 из ", 0), 0u);
  EXPECT_EQ(rowOf(sheet, "Гистограмма температур", 61, 120), 63);
}

// A section short enough for the rest of its page follows the one before:
// the graph with a table of three samples goes on below the histogram.
TYPED_TEST_P(SharedExpectations, AShortSectionFollowsThePreviousOneOnItsPage) {
  using namespace shared;
  const auto written =
      TypeParam::write("oo-protocol-export.txt", [](ReportOptions& o) { o.sampleStep = "10"; });
  const PrintedSheet& sheet = *written;
  EXPECT_EQ(headerRows(sheet, 1, 180), (std::vector<int>{1, 61, 121}));
  const int histogram = rowOf(sheet, "Гистограмма температур", 121, 180);
  ASSERT_EQ(histogram, 123);
  const int graph = rowOf(sheet, "График температуры", histogram, 180);
  ASSERT_GT(graph, histogram);
  // The chart, the window line and the table's three rows stay on the page.
  EXPECT_EQ(sheet.text(A, graph + 19).rfind("Интервал с ", 0), 0u);
  EXPECT_EQ(sheet.text(A, graph + 21), "Время");
  EXPECT_EQ(sheet.text(A, graph + 22), "01.12.26 08:00");
  EXPECT_EQ(sheet.text(A, graph + 24), "01.12.26 11:20");
  EXPECT_LE(graph + 24, 180);
}

REGISTER_TYPED_TEST_SUITE_P(SharedExpectations, PageOneEchoesTheDeviceAndTheOptions,
                            ExcursionPageHasTotalsAndBothIntervalTables,
                            HistogramPageListsTheShownBins,
                            WithoutTheSetupPageOneHoldsTheNextSection,
                            AShortSectionFollowsThePreviousOneOnItsPage);

}  // namespace korvald::protocol::testing
