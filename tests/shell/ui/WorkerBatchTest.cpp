// The window's batch on the program's worker processes: the protocols read
// back the same as those of the batch run in the window's own process, and a
// stop leaves no worker and no partial file.
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <set>

#include "UiFixture.h"
#include "shell/launch/StandardGenerators.h"
#include "shell/ui/BatchChooser.h"
#include "shell/ui/ReportLaunch.h"
#include "support/FileText.h"
#include "support/KorvaldProcess.h"
#include "support/OfficePresence.h"
#include "support/ZipReadBack.h"

namespace korvald::ui {
namespace {

using namespace testing;
using enum options::MainControl;
namespace fs = std::filesystem;

const fs::path kSample = KORVALD_SOURCE_ROOT "/examples/sample-export.txt";
constexpr const char* kSampleSerial = "5C000000A1B2C321";

// The window with the program's own generators, its options edited by the
// user, and a batch of exports to give it.
class WorkerBatch : public UiTest {
 protected:
  explicit WorkerBatch(bool realOffice = false) {
    window = realOffice ? windowWithTheOffice() : shownWindow();
    window->model().setChecked(openWhenDone, false);
    window->model().setChecked(pdfCopy, false);
    window->model().setText(titleLine1, "Склад №3");
    window->model().setText(minExcursionMinutes, "15");
    window->model().setText(sampleStep, "3");
    window->model().chartOptions().axisMax = 20;
  }

  // The window as the program makes it: its office started on demand.
  std::unique_ptr<TForm1> windowWithTheOffice() {
    TForm1::Services real = services();
    real.makeDocument = [] { return std::make_unique<uoo::TOOCalc>(); };
    real.connect = {};
    auto shown = std::make_unique<TForm1>(std::move(real));
    shown->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(shown.get()));
    return shown;
  }

  // The sample under a serial of its own, so a protocol's name tells its export.
  fs::path sample(const std::string& serial) {
    std::string bytes = korvald::testing::fileText(kSample);
    bytes.replace(bytes.find(kSampleSerial), serial.size(), serial);
    const fs::path path = exports / (serial + ".txt");
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Runs the batch through the batch chooser's "Microsoft Office" (or "Open
  // Office") button into `out`, on `workers` when given; returns the closing
  // message.
  std::vector<QString> runBatch(const fs::path& out, const std::vector<fs::path>& files,
                                std::optional<BatchWorkers> workers,
                                QPushButton* (TForm4::*button)()
                                    const = &TForm4::microsoftOfficeButton) {
    protocol::GeneratorRegistry registry;
    launch::addStandardGenerators(registry, [this] { return window->OC(); });
    ReportLaunch launch(*window, std::move(registry), "true", std::move(workers));
    window->model().setText(outputDirectory, out.string() + "/");
    openAnswer.clear();
    for (const auto& file : files) openAnswer << QString::fromStdString(file.string());
    QTimer::singleShot(0, [button] {
      if (auto* chooser = qobject_cast<TForm4*>(QApplication::activeModalWidget()))
        (chooser->*button)()->click();
    });
    messages.clear();
    click(window->widget(sourceBrowse));
    return messages;
  }

  // [export, export without samples, random text, export]: two protocols, two
  // failures with their reasons.
  std::vector<fs::path> batchOfFour() {
    const fs::path noSamples = exports / "nosamples.txt";
    std::ofstream(noSamples, std::ios::binary)
        << "\xd3\xf1\xf2\xf0\xee\xe9\xf1\xf2\xe2\xee - 0B00000012345621  DS1921G-F5:\r\n";
    const fs::path notes = exports / "notes.txt";
    std::ofstream(notes) << "just some text\r\n";
    return {sample("5C000000A1B2C301"), noSamples, notes, sample("5C000000A1B2C302")};
  }

  std::unique_ptr<TForm1> window;
  TempFolder exports, inTurn, onWorkers;
};

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// A saved part with what two runs of the same export with the same options
// may differ in taken out: the moment of writing, and the output folder (in
// the recorded options, and so their digest).
std::string withoutTimeAndFolder(std::string part, const fs::path& folder) {
  static const std::regex printed(R"(составлен \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d \([^)]*\))");
  static const std::regex recorded(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[^<]*)");
  static const std::regex digest("[0-9a-f]{64}");
  for (std::size_t at = part.find(folder.string()); at != std::string::npos;
       at = part.find(folder.string(), at))
    part.replace(at, folder.string().size(), "FOLDER");
  part = std::regex_replace(part, printed, "составлен …");
  return std::regex_replace(std::regex_replace(part, recorded, "…"), digest, "#");
}

// The most processes of the batch's command running at once (the command
// and its workers, forks with its command line), watched from outside until
// `done`.
class ProcessWatch {
 public:
  explicit ProcessWatch(std::string token) : token_(std::move(token)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      most_ = std::max(most_, korvald::testing::processesNaming(token_));
    });
    timer_.start(2);
  }
  int most() const { return most_; }

 private:
  std::string token_;
  QTimer timer_;
  int most_ = 0;
};

const QString kClosingOfFour = QStringLiteral(
    "Записано протоколов: 2 из 4. Не записаны: «nosamples.txt»: в выгрузке нет значений "
    "температуры; «notes.txt»: не является выгрузкой логгера.");

// Every part of every protocol written in turn reads back the same from the
// one the workers wrote under the same name.
void expectSameProtocols(const TempFolder& inTurn, const TempFolder& onWorkers,
                         const std::set<std::string>& names,
                         const std::function<bool(const std::string&)>& compared) {
  EXPECT_EQ(namesIn(inTurn.path()), names);
  EXPECT_EQ(namesIn(onWorkers.path()), names);
  for (const std::string& name : names) {
    const fs::path mine = inTurn / name, theirs = onWorkers / name;
    const auto entries = korvald::testing::zipEntryNames(mine);
    ASSERT_EQ(korvald::testing::zipEntryNames(theirs), entries) << name;
    for (const std::string& entry : entries) {
      if (!compared(entry)) continue;
      EXPECT_EQ(
          withoutTimeAndFolder(korvald::testing::zipEntryText(theirs, entry), onWorkers.path()),
          withoutTimeAndFolder(korvald::testing::zipEntryText(mine, entry), inTurn.path()))
          << name << " " << entry;
    }
  }
}

TEST_F(WorkerBatch, WorkersWriteTheProtocolsTheWindowWritesInTurn) {
  const std::vector<fs::path> files = batchOfFour();
  EXPECT_EQ(runBatch(inTurn.path(), files, std::nullopt), std::vector<QString>{kClosingOfFour});
  const std::string titleAfterInTurn = window->windowTitle().toStdString();
  const ProcessWatch watch(onWorkers.path().string());
  EXPECT_EQ(runBatch(onWorkers.path(), files, BatchWorkers{KORVALD_BINARY, 2}),
            std::vector<QString>{kClosingOfFour});
  EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
  EXPECT_GE(watch.most(), 3) << "the command and two workers";
  EXPECT_EQ(korvald::testing::processesNaming(onWorkers.path().string()), 0);

  // What a user sees afterwards is the same: the status line, the gauges
  // gone, the last export shown.
  EXPECT_NE(window->runWord()->text().toStdString().find("Записано протоколов: 2 из 4, в папку «" +
                                                         onWorkers.path().string() + "/»"),
            std::string::npos);
  EXPECT_TRUE(window->widget(microsoftOffice)->isVisible());
  EXPECT_FALSE(window->widget(stageGauge)->isVisible());
  EXPECT_EQ(window->windowTitle().toStdString(), titleAfterInTurn);
  EXPECT_EQ(window->model().control(sourceFile).text, files.back().string());

  expectSameProtocols(inTurn, onWorkers, {"5C000000A1B2C301.xlsx", "5C000000A1B2C302.xlsx"},
                      [](const std::string&) { return true; });
  // The options the user edited are in them.
  const std::string strings =
      korvald::testing::zipEntryText(onWorkers / "5C000000A1B2C301.xlsx", "xl/sharedStrings.xml");
  EXPECT_NE(strings.find("Склад №3"), std::string::npos);
}

TEST_F(WorkerBatch, AProgramThatCannotStartLeavesTheBatchToTheWindow) {
  const std::vector<fs::path> files = batchOfFour();
  EXPECT_EQ(runBatch(onWorkers.path(), files, BatchWorkers{"/nonexistent/korvald", 2}),
            std::vector<QString>{kClosingOfFour});
  EXPECT_EQ(namesIn(onWorkers.path()),
            (std::set<std::string>{"5C000000A1B2C301.xlsx", "5C000000A1B2C302.xlsx"}));
}

// A program that ends before it has told every export: those are noted as
// not written, with why, and nothing is shown as written that was not.
TEST_F(WorkerBatch, AProgramThatEndsEarlyLeavesTheRestNotWritten) {
  const std::vector<fs::path> files = {sample("5C000000A1B2C301"), sample("5C000000A1B2C302")};
  EXPECT_EQ(runBatch(onWorkers.path(), files, BatchWorkers{"/bin/false", 2}),
            std::vector<QString>{QStringLiteral(
                "Записано протоколов: 0 из 2. Не записаны: «5C000000A1B2C301.txt»: обработка "
                "пакета прервана (код 1); «5C000000A1B2C302.txt»: обработка пакета прервана (код "
                "1).")});
  EXPECT_TRUE(window->widget(microsoftOffice)->isVisible());
}

class WorkerBatchWithTheOffice : public WorkerBatch {
 protected:
  WorkerBatchWithTheOffice() : WorkerBatch(true) {}
};

// "Open Office": each worker drives an office of its own, the window its own
// for the batch in turn; the sheets and charts read back the same.
TEST_F(WorkerBatchWithTheOffice, WorkersWriteTheOpenOfficeProtocolsTheWindowWritesInTurn) {
  KORVALD_SKIP_WITHOUT_OFFICE_AT(uoo::OfficeSettings::FromEnvironment().binary);
  const std::vector<fs::path> files = batchOfFour();
  EXPECT_EQ(runBatch(inTurn.path(), files, std::nullopt, &TForm4::openOfficeButton),
            std::vector<QString>{kClosingOfFour});
  const ProcessWatch watch(onWorkers.path().string());
  EXPECT_EQ(
      runBatch(onWorkers.path(), files, BatchWorkers{KORVALD_BINARY, 2}, &TForm4::openOfficeButton),
      std::vector<QString>{kClosingOfFour});
  EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
  EXPECT_GE(watch.most(), 3) << "the command and two workers, each with its office";
  EXPECT_EQ(korvald::testing::processesNaming(onWorkers.path().string()), 0);
  expectSameProtocols(inTurn, onWorkers, {"5C000000A1B2C301.ods", "5C000000A1B2C302.ods"},
                      [](const std::string& entry) { return entry.ends_with("content.xml"); });
}

// The program quits while the batch runs (its message loop is ended, as a
// termination signal ends it): the batch stops, every worker ends, and each
// file under a final name is whole.
TEST_F(WorkerBatch, QuittingStopsEveryWorkerAndLeavesOnlyWholeFiles) {
  std::vector<fs::path> files;
  for (int k = 10; k < 34; ++k) files.push_back(sample("5C000000A1B2C3" + std::to_string(k)));
  const auto quitAtFirstFile = window->model().observe([this](options::MainControl id) {
    const auto& gauge = window->model().control(stageGauge);
    if (id == stageGauge && gauge.position == 1 && gauge.maximum == 24) QCoreApplication::exit(0);
  });
  QElapsedTimer took;
  took.start();
  EXPECT_TRUE(runBatch(onWorkers.path(), files, BatchWorkers{KORVALD_BINARY, 2}).empty())
      << "no message waits for an answer while the program quits";
  EXPECT_LT(took.elapsed(), 20000);
  EXPECT_EQ(korvald::testing::processesNaming(onWorkers.path().string()), 0);
  const std::string word = window->runWord()->text().toStdString();
  EXPECT_NE(word.find("обработка пакета остановлена"), std::string::npos) << word;
  EXPECT_TRUE(window->widget(microsoftOffice)->isVisible());
  int whole = 0;
  for (const auto& entry : fs::directory_iterator(onWorkers.path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".")) continue;  // hidden: removed by the next run in the folder
    EXPECT_NO_THROW(korvald::testing::zipEntryText(entry.path(), "xl/workbook.xml")) << name;
    ++whole;
  }
  EXPECT_LT(whole, static_cast<int>(files.size()));
  // The test program's own loop is let go again.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

}  // namespace
}  // namespace korvald::ui
