/*
 * Tests ReportLaunch driving TForm1. It covers single runs from the two report buttons, checks
 * that refuse a run, failing generators, input and the close box arriving during a run, and the
 * status line shown by runWord. It also covers batches picked through the file dialog and the
 * TForm4 chooser, a protocol the desktop cannot open, and the office check done on a worker
 * thread. The Launch fixture registers two fake generators. Each one records its name and whether
 * the gauges were showing, moves the stage gauge, calls the optional `during` hook, and publishes
 * a one-byte .txt file through OutputClaim. UiTest's openAnswer feeds the file dialog, and
 * `messages` and `errors` collect the boxes the window shows.
 */
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "UiFixture.h"
#include "protocol/OutputName.h"
#include "shell/launch/StandardGenerators.h"
#include "shell/ui/BatchChooser.h"
#include "shell/ui/ReportLaunch.h"

namespace korvald::ui {
namespace {

using namespace testing;
using enum options::MainControl;

// The window with its runs, where each generator writes a small file and
// notes how the window looked while it worked.
class Launch : public UiTest {
 protected:
  // The output directory box gets the temporary folder with a trailing slash, so every fake
  // protocol lands where filesWritten counts.
  Launch() {
    window = shownWindow();
    window->model().setText(outputDirectory, folder.path().string() + "/");
    protocol::GeneratorRegistry registry;
    for (const char* name : {"excel", "openoffice"})
      registry.add(name, [this, name](const protocol::RunInputs& run) {
        generatorsRun.push_back(name);
        // Sampled inside the run: both gauges must be visible and the microsoftOffice button
        // hidden while a generator works.
        stageShown = window->widget(stageGauge)->isVisible() &&
                     window->widget(stepGauge)->isVisible() &&
                     !window->widget(microsoftOffice)->isVisible();
        // The stage is set before `during` runs, so a hook can see the HistogramChart stage on the
        // gauge.
        run.gauges.setStage(protocol::RunStage::HistogramChart);
        // `during` lets a test throw, which means no file is claimed, or act on the window in the
        // middle of a run.
        if (during) during();
        protocol::OutputClaim claim(run.options.outputDirectory, run.loggerExport.deviceSerial,
                                    {".txt"}, std::chrono::system_clock::now());
        std::ofstream(claim.stagingPath(".txt")) << "p";
        claim.publish();
        // No second file is returned, so each fake run publishes exactly one .txt.
        return protocol::ProtocolFiles{claim.finalPath(".txt"), std::nullopt};
      });
    // "Открыть файл по окончанию работы." is on: the opener that stands
    // for the desktop's opens nothing and says it did.
    launch = std::make_unique<ReportLaunch>(*window, std::move(registry), "true");
  }

  // Answers the batch chooser when it comes up: a button, or its close box.
  void answerChooser(QPushButton* (TForm4::*button)() const) {
    // The chooser is modal, so the answer is queued with a zero-delay timer and runs inside the
    // chooser's own event loop. A missing chooser leaves chooserSeen false and does nothing. A
    // null `button` closes the chooser instead of pressing a button.
    QTimer::singleShot(0, [this, button] {
      auto* chooser = qobject_cast<TForm4*>(QApplication::activeModalWidget());
      chooserSeen = chooser != nullptr;
      if (!chooser) return;
      // Takes the chooser's first QLabel as its text.
      chooserText = chooser->findChild<QLabel*>()->text();
      chooserTitle = chooser->windowTitle();
      if (button)
        (chooser->*button)()->click();
      else
        chooser->close();
    });
  }

  // Counts only .txt entries. Each true comparison adds 1.
  std::size_t filesWritten() const {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      count += entry.path().extension() == ".txt";
    return count;
  }

  std::unique_ptr<TForm1> window;
  std::unique_ptr<ReportLaunch> launch;
  std::vector<std::string> generatorsRun;
  bool stageShown = false;
  std::function<void()> during;
  bool chooserSeen = false;
  QString chooserText, chooserTitle;
};

TEST_F(Launch, MicrosoftOfficeRunsInTheFrameAndGivesTheButtonsBack) {
  window->model().PuskFile(kExport);
  click(window->widget(microsoftOffice));
  // Only the "excel" generator runs, once, for the microsoftOffice button.
  EXPECT_EQ(generatorsRun, std::vector<std::string>{"excel"});
  EXPECT_TRUE(stageShown);
  EXPECT_EQ(filesWritten(), 1u);
  EXPECT_TRUE(window->widget(microsoftOffice)->isVisible());
  EXPECT_TRUE(window->widget(exit)->isVisible());
  EXPECT_FALSE(window->widget(stageGauge)->isVisible());
  EXPECT_TRUE(window->widget(openOffice)->isEnabled());
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(Launch, FailedChecksAreShownAndStartNothing) {
  window->model().PuskFile(kExport);
  // Setting the window's end date, hour and minute to its start makes an empty time range, which
  // the checks refuse before any generator starts.
  window->model().setText(windowEndDate, window->model().control(windowStartDate).text);
  window->model().setText(windowEndHour, window->model().control(windowStartHour).text);
  window->model().setText(windowEndMinute, window->model().control(windowStartMinute).text);
  click(window->widget(microsoftOffice));
  EXPECT_EQ(messages, std::vector<QString>{"Пожалуйста, введите корректный диапазон времени."});
  EXPECT_TRUE(generatorsRun.empty());
}

TEST_F(Launch, OpenOfficeWithoutAnOfficeSaysSoAndTheWindowIsBack) {
  window->model().PuskFile(kExport);
  // With officeAnswers false the office never connects. The openOffice button is enabled by hand
  // so it can be clicked anyway.
  officeAnswers = false;
  window->model().setEnabled(openOffice, true);  // the office answered once
  click(window->widget(openOffice));
  EXPECT_EQ(messages, std::vector<QString>{"Error! Not connected!"});
  EXPECT_TRUE(generatorsRun.empty());
  EXPECT_TRUE(window->widget(openOffice)->isVisible());
  EXPECT_TRUE(window->widget(exit)->isVisible());
}

TEST_F(Launch, AFailingRunIsReportedAndTheWindowIsBack) {
  window->model().PuskFile(kExport);
  // The throw comes before the claim, so no file is published and the exception text becomes the
  // single error.
  during = [] { throw std::runtime_error("Excel refused to save"); };
  click(window->widget(microsoftOffice));
  EXPECT_EQ(errors, std::vector<QString>{"Excel refused to save"});
  EXPECT_TRUE(window->widget(microsoftOffice)->isVisible());
  EXPECT_FALSE(window->running());
  EXPECT_EQ(filesWritten(), 0u);
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint;
    return false;
  }
};

TEST_F(Launch, TheWindowPaintsItsGaugesButStaysShutWhileARunWorks) {
  window->model().PuskFile(kExport);
  auto* gauge = qobject_cast<QProgressBar*>(window->widget(stageGauge));
  PaintCounter counter;
  gauge->installEventFilter(&counter);
  int paintedValue = -1;
  int paintsWhileRunning = 0;
  during = [&] {
    // Any paint counted by now happened during the run, before the histogram stage.
    paintsWhileRunning = counter.paints;  // the generator has begun the histogram's chart
    paintedValue = gauge->value();
    // Closing in the middle of the run must not hide the window.
    window->close();  // the close box does nothing now
    EXPECT_TRUE(window->isVisible());
  };
  click(window->widget(microsoftOffice));
  EXPECT_GT(paintsWhileRunning, 0);
  // The gauge shows the number of the stage the generator set just before the hook.
  EXPECT_EQ(paintedValue, protocol::stageNumber(protocol::RunStage::HistogramChart));
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->running());
}

// What a user does to the window while it is busy, as the window system
// would hand it over: posted, so that it waits for the event loop.
void postClick(QWidget& window, QWidget* target) {
  // The target's centre is mapped into window and then global coordinates. The press and release
  // are posted to the window's QWindow, so they take the same route as input from the window
  // system. The press carries LeftButton as held, and the release carries no button.
  const QPointF at = target->mapTo(&window, target->rect().center());
  const QPointF global = window.mapToGlobal(at);
  for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
    QCoreApplication::postEvent(
        window.windowHandle(),
        new QMouseEvent(type, at, at, global, Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier));
}

// Key events are posted straight to the widget, so they wait in the queue like real input.
void postSpaceKey(QWidget* target) {
  for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease})
    QCoreApplication::postEvent(
        target, new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
}

// The report buttons are looked up before the click, because the run hides them while it works.
TEST_F(Launch, ClicksAndKeysDuringARunAreDroppedNotKeptForLater) {
  window->model().PuskFile(kExport);
  QWidget* excel = window->widget(microsoftOffice);
  QWidget* office = window->widget(openOffice);
  // Where the report buttons stand before the run hides them.
  during = [&] {
    // Some input is delivered while a later stage paints the gauges, some
    // is still waiting when the run ends.
    postClick(*window, excel);
    postSpaceKey(excel);
    // Some of the posted input is delivered while the run is still working. The second batch below
    // is posted afterwards and is still queued when the run ends.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    postClick(*window, excel);
    postClick(*window, office);
    postSpaceKey(excel);
  };
  click(excel);
  // Ten 10 ms waits let anything still queued be delivered after the run, and it still starts no
  // second run.
  for (int i = 0; i < 10; ++i) QTest::qWait(10);
  EXPECT_EQ(generatorsRun, std::vector<std::string>{"excel"});
  EXPECT_EQ(filesWritten(), 1u);

  // The same input once the window is idle starts a run each: it was the
  // run that dropped it.
  during = {};
  postClick(*window, office);
  for (int i = 0; i < 10; ++i) QTest::qWait(10);
  EXPECT_EQ(generatorsRun, (std::vector<std::string>{"excel", "openoffice"}));
  postSpaceKey(excel);
  for (int i = 0; i < 10; ++i) QTest::qWait(10);
  // The space key on the excel button starts a third run, so the earlier input was dropped only
  // because a run was busy.
  EXPECT_EQ(generatorsRun.size(), 3u);
}

TEST_F(Launch, TheCloseBoxDuringARunIsIgnoredAndDoesNotActLater) {
  window->model().PuskFile(kExport);
  // Pressed in the middle of the run, and once more as the run gives the
  // window back: the last thing a run does is asking the office.
  auto closeBox = [&] { QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent); };
  during = closeBox;
  bool inRun = false;
  // The office check runs as the run hands the window back. Posting the close there tests the last
  // moment of a run. inRun limits this to the clicked run.
  onOfficeAsked = [&] {
    if (inRun) closeBox();
  };
  inRun = true;
  click(window->widget(openOffice));
  inRun = false;
  for (int i = 0; i < 10; ++i) QTest::qWait(10);
  EXPECT_TRUE(window->isVisible());
  // Neither posted close had any effect: one run happened and the window is still shown.
  EXPECT_EQ(generatorsRun.size(), 1u);
  // Idle, the close box closes the window.
  QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent);
  // Waits up to ten 10 ms steps for the idle close to hide the window.
  for (int i = 0; i < 10 && window->isVisible(); ++i) QTest::qWait(10);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(Launch, AfterARunTheWindowSaysWhatItWroteAndWhere) {
  window->model().PuskFile(kExport);
  click(window->widget(microsoftOffice));
  const std::string serial = window->model().loadedExport().deviceSerial;
  EXPECT_EQ(window->runWord()->text().toStdString(),
            "Записано в папку «" + folder.path().string() + "/»: " + serial + ".txt.");
  EXPECT_TRUE(window->runWord()->isVisible());

  during = [] { throw std::runtime_error("Excel refused to save"); };
  click(window->widget(microsoftOffice));
  // A failed run replaces that line with the loaded file's name and the exception text.
  EXPECT_EQ(window->runWord()->text().toStdString(),
            "Протокол файла «ui-export.txt» не записан: Excel refused to save");
}

TEST_F(Launch, EveryRefusedRunReplacesTheStatusLine) {
  window->model().PuskFile(kExport);
  during = [] { throw std::runtime_error("Excel refused to save"); };
  click(window->widget(microsoftOffice));
  during = nullptr;
  // A folder that does not exist makes the run refuse to start. The status line repeats the last
  // message, which names that folder.
  const std::string missing = (folder / "gone").string() + "/";
  window->model().setText(outputDirectory, missing);
  click(window->widget(microsoftOffice));
  EXPECT_EQ(window->runWord()->text().toStdString(),
            "Протокол файла «ui-export.txt» не записан: " + messages.back().toStdString());
  EXPECT_NE(window->runWord()->text().toStdString().find(missing), std::string::npos);

  window->model().setText(outputDirectory, folder.path().string() + "/");
  // Two unreadable coefficients give two messages. The status line joins them with a single space.
  window->model().setText(coefA, "x");
  window->model().setText(coefB, "y");
  messages.clear();
  click(window->widget(microsoftOffice));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(window->runWord()->text(),
            QStringLiteral("Протокол файла «ui-export.txt» не записан: ") + messages[0] +
                QLatin1Char(' ') + messages[1]);
  // Only the first run, which threw inside the generator, reached a generator. Both refused runs
  // stopped before one.
  EXPECT_TRUE(generatorsRun.size() == 1u);
}

// A batch of four: the good export twice, a file with a single line and no temperature values, and
// a plain text file. Both bad files are skipped, and one closing message lists them with their
// reasons instead of an error each.
TEST_F(Launch, ABatchGoesOnPastBadFilesAndEndsWithOneMessage) {
  const auto empty = folder / "empty.txt";
  {
    std::ofstream out(empty);
    out << "\xd3\xf1\xf2\xf0\xee\xe9\xf1\xf2\xe2\xee - 0B00000012345621  DS1921G-F5:\r\n";
  }
  const auto notes = folder / "notes.txt";
  std::ofstream(notes) << "just some text\r\n";
  const QString good = QString::fromStdString(kExport.string());
  // The file dialog answers with all four paths at once, which makes this a batch and brings up
  // the chooser.
  openAnswer = {good, QString::fromStdString(empty.string()),
                QString::fromStdString(notes.string()), good};
  answerChooser(&TForm4::microsoftOfficeButton);
  click(window->widget(sourceBrowse));
  EXPECT_EQ(generatorsRun.size(), 2u);
  EXPECT_TRUE(errors.empty());
  const QString closing = QStringLiteral(
      "Записано протоколов: 2 из 4. Не записаны: «empty.txt»: в выгрузке нет значений "
      "температуры; «notes.txt»: не является выгрузкой логгера.");
  EXPECT_EQ(messages, std::vector<QString>{closing});
  const std::string word = window->runWord()->text().toStdString();
  // The status line repeats the count with the folder, and the reasons for the skipped files.
  EXPECT_NE(word.find("Записано протоколов: 2 из 4, в папку «" + folder.path().string() + "/»"),
            std::string::npos)
      << word;
  EXPECT_NE(word.find("Не записаны: «empty.txt»: в выгрузке нет значений температуры"),
            std::string::npos)
      << word;
  EXPECT_TRUE(window->widget(microsoftOffice)->isVisible());

  messages.clear();
  openAnswer = {good, good};
  answerChooser(&TForm4::openOfficeButton);
  click(window->widget(sourceBrowse));
  // A clean batch's message gives the count and nothing else.
  EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("Записано протоколов: 2 из 2.")});
}

TEST_F(Launch, AProtocolTheDesktopCannotOpenIsSaid) {
  launch.reset();
  protocol::GeneratorRegistry registry;
  // This generator always names its protocol "P", so the expected path below is fixed.
  registry.add("excel", [this](const protocol::RunInputs& run) {
    protocol::OutputClaim claim(run.options.outputDirectory, "P", {".txt"},
                                std::chrono::system_clock::now());
    std::ofstream(claim.stagingPath(".txt")) << "p";
    claim.publish();
    return protocol::ProtocolFiles{claim.finalPath(".txt"), std::nullopt};
  });
  // "false" stands for an opener that finds no program for the file.
  launch = std::make_unique<ReportLaunch>(*window, std::move(registry), "false");
  window->model().PuskFile(kExport);
  click(window->widget(microsoftOffice));
  // Opening the protocol is reported later, so the test waits up to 200 steps of 10 ms for the
  // message.
  for (int i = 0; i < 200 && messages.empty(); ++i) QTest::qWait(10);
  // The opener's exit code, 1 from "false", is quoted in the message. The status line carries the
  // same text.
  const std::string expected = "Не удалось открыть файл «" + folder.path().string() +
                               "/P.txt»: на рабочем столе нет программы для него (false: код 1).";
  EXPECT_EQ(messages, std::vector<QString>{QString::fromStdString(expected)});
  EXPECT_NE(window->runWord()->text().toStdString().find(expected), std::string::npos);
}

TEST_F(Launch, AFileThatIsNoExportIsRefusedAndTheWindowStaysAsItWas) {
  window->model().PuskFile(kExport);
  const QString caption = window->windowTitle();
  // The title, the excursionsUpper caption and the loaded export are saved, so the refused load
  // can be shown to have changed none of them.
  const std::string upper = window->model().control(excursionsUpper).caption;
  const auto random = folder / "notes.txt";
  std::ofstream(random) << "just some text\r\nand more of it\r\n";
  openAnswer = {QString::fromStdString(random.string())};
  click(window->widget(sourceBrowse));
  EXPECT_EQ(errors, std::vector<QString>{QString::fromStdString(
                        "Файл «" + random.string() +
                        "» не является выгрузкой логгера: в нём нет ни строки «Устройство -», "
                        "ни значений температуры.")});
  // The refused file leaves the title, the caption, the source box, the enabled button and the
  // loaded export as they were.
  EXPECT_EQ(window->windowTitle(), caption);
  EXPECT_EQ(window->model().control(excursionsUpper).caption, upper);
  EXPECT_EQ(window->model().control(sourceFile).text, kExport.string());
  EXPECT_TRUE(window->widget(microsoftOffice)->isEnabled());
  EXPECT_EQ(window->model().loadedExport().sourcePath, kExport.string());
}

TEST_F(Launch, TheBatchChooserCountsTheFilesAndCanBeCancelled) {
  openAnswer = {QString::fromStdString(kExport.string()), QString::fromStdString(kExport.string()),
                QString::fromStdString(kExport.string())};
  QString count;
  // The chooser is modal, so its count label is read and it is cancelled from inside its loop.
  QTimer::singleShot(0, [&] {
    auto* chooser = qobject_cast<TForm4*>(QApplication::activeModalWidget());
    if (!chooser) return;
    count = chooser->countLabel()->text();
    chooser->cancelButton()->click();
  });
  click(window->widget(sourceBrowse));
  EXPECT_EQ(count, "Выбрано файлов: 3.");
  EXPECT_TRUE(generatorsRun.empty());
  // Cancelling leaves the chooser's batchMode empty and starts no run.
  EXPECT_EQ(launch->batchChooser().batchMode(), "");
}

TEST_F(Launch, SeveralFilesAskTheBatchChooserAndEachGetsItsProtocol) {
  openAnswer = {QString::fromStdString(kExport.string()), QString::fromStdString(kExport.string())};
  answerChooser(&TForm4::microsoftOfficeButton);
  click(window->widget(sourceBrowse));
  EXPECT_TRUE(chooserSeen);
  EXPECT_EQ(chooserTitle, "Korvald");
  EXPECT_EQ(chooserText,
            "Вы выбрали более одного файла для обработки, и это переводит программу в режим "
            "автоматической работы. Пожалуйста, выберите режим работы.");
  // The microsoftOffice choice runs "excel" once per file, and each run publishes its own .txt.
  EXPECT_EQ(generatorsRun, (std::vector<std::string>{"excel", "excel"}));
  EXPECT_EQ(filesWritten(), 2u);

  answerChooser(&TForm4::openOfficeButton);
  click(window->widget(sourceBrowse));
  // The second batch, answered with openOffice, adds two "openoffice" runs.
  EXPECT_EQ(generatorsRun.size(), 4u);
  EXPECT_EQ(generatorsRun.back(), "openoffice");
}

TEST_F(Launch, TheChoosersCloseBoxStartsNothingAlsoAfterAnEarlierBatch) {
  openAnswer = {QString::fromStdString(kExport.string()), QString::fromStdString(kExport.string())};
  answerChooser(&TForm4::microsoftOfficeButton);
  click(window->widget(sourceBrowse));
  ASSERT_EQ(generatorsRun.size(), 2u);

  answerChooser(nullptr);
  click(window->widget(sourceBrowse));
  EXPECT_TRUE(chooserSeen);
  EXPECT_EQ(generatorsRun.size(), 2u);
  // The close box after an earlier batch leaves batchMode empty, so the earlier choice is not
  // reused.
  EXPECT_EQ(launch->batchChooser().batchMode(), "");
}

}  // namespace
}  // namespace korvald::ui

namespace korvald::ui {
namespace {

using namespace testing;
using enum options::MainControl;

// The window's own generators: "Microsoft Office" writes the Excel protocol.
TEST_F(UiTest, MicrosoftOfficeWritesTheExcelProtocolIntoTheDirectoryBox) {
  const auto window = shownWindow();
  protocol::GeneratorRegistry registry;
  // The standard generators are registered here, so the real excel protocol is written, not a fake
  // .txt.
  launch::addStandardGenerators(registry, [&window] { return window->OC(); });
  const ReportLaunch launch(*window, std::move(registry));
  window->model().PuskFile(KORVALD_SOURCE_ROOT "/examples/sample-export.txt");
  // The directory box is set without a trailing slash, and the run adds one.
  window->model().setText(outputDirectory, folder.path().string());
  // openWhenDone is off, so no opener is started for the written file.
  window->model().setChecked(openWhenDone, false);
  click(window->widget(microsoftOffice));
  EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
  EXPECT_TRUE(messages.empty());
  const std::string serial = window->model().loadedExport().deviceSerial;
  // The protocol is named from the device serial with an .xlsx extension.
  EXPECT_TRUE(std::filesystem::exists(folder / (serial + ".xlsx")));
  EXPECT_EQ(window->model().control(outputDirectory).text, folder.path().string() + "/");
  EXPECT_TRUE(window->widget(microsoftOffice)->isVisible());
}

TEST_F(UiTest, OpenOfficeWithNoOfficeToReachSaysNotConnected) {
  auto s = services();
  s.connect = {};  // the window's own: Connect set to true and read back
  TForm1 window(std::move(s));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  protocol::GeneratorRegistry registry;
  // The window's own connect is used, which per the comment above cannot reach an office. So the
  // run ends in the "not connected" message and writes nothing.
  launch::addStandardGenerators(registry, [&window] { return window.OC(); });
  const ReportLaunch launch(window, std::move(registry));
  window.model().PuskFile(KORVALD_SOURCE_ROOT "/examples/sample-export.txt");
  window.model().setText(outputDirectory, folder.path().string());
  window.model().setEnabled(openOffice, true);  // as if it had answered before
  click(window.widget(openOffice));
  EXPECT_EQ(messages, std::vector<QString>{"Error! Not connected!"});
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(window.widget(openOffice)->isVisible());
  EXPECT_TRUE(window.widget(exit)->isVisible());
  EXPECT_FALSE(window.widget(stageGauge)->isVisible());
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// The office is asked on a worker thread: the window never waits for it.
class OfficeCheck : public UiTest {
 protected:
  // Builds a window whose office check runs in the background and whose connect takes 300 ms and
  // then succeeds. The calls are counted in `asked`.
  std::unique_ptr<TForm1> slowOfficeWindow() {
    auto s = services();
    s.askOfficeInBackground = true;
    s.connect = [this](uoo::TOOCalc&) {
      ++asked;
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      return true;
    };
    auto window = std::make_unique<TForm1>(std::move(s));
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
  }

  // Atomic because connect runs on a worker thread while the test thread reads it.
  std::atomic<int> asked{0};
};

TEST_F(OfficeCheck, LoadingDoesNotWaitForTheOfficeAndItsAnswerEnablesOpenOffice) {
  const auto window = slowOfficeWindow();
  const auto before = std::chrono::steady_clock::now();
  window->model().PuskFile(kExport);
  // Loading returns in under 200 ms even though the check takes 300 ms, so it does not wait for
  // the office.
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(200));
  EXPECT_FALSE(window->widget(openOffice)->isEnabled());
  // Polls for up to 150 steps of 20 ms (3 s) for the answer to enable the button.
  for (int i = 0; i < 150 && !window->widget(openOffice)->isEnabled(); ++i) QTest::qWait(20);
  EXPECT_TRUE(window->widget(openOffice)->isEnabled());
  EXPECT_EQ(asked, 1);
}

TEST_F(OfficeCheck, TheTooltipChangesWithTheButton) {
  const auto window = slowOfficeWindow();
  QWidget* button = window->widget(openOffice);
  window->model().PuskFile(kExport);
  // While the check is under way, the disabled button explains itself in its tooltip.
  EXPECT_EQ(button->toolTip(), QStringLiteral("Офис запускается…"));
  // A user resting the pointer on the grey button sees it on the screen.
  QCursor::setPos(button->mapToGlobal(button->rect().center()));
  QToolTip::showText(QCursor::pos(), button->toolTip(), button);
  for (int i = 0; i < 150 && !button->isEnabled(); ++i) QTest::qWait(20);
  ASSERT_TRUE(button->isEnabled());
  EXPECT_TRUE(button->toolTip().isEmpty());
  // The one on the screen goes with it (Qt fades it out within 0.3 s).
  for (int i = 0; i < 50 && QToolTip::isVisible(); ++i) QTest::qWait(20);
  // Once the button is enabled, its tooltip is emptied, and a tooltip already on the screen is
  // gone or empty.
  EXPECT_TRUE(!QToolTip::isVisible() || QToolTip::text().isEmpty())
      << QToolTip::text().toStdString();
  // Asked again (another load, the end of a run): the enabled button says nothing.
  window->model().PuskFile(kExport);
  EXPECT_TRUE(button->toolTip().isEmpty());
  // Waits for the second check to reach connect, then 50 ms more, so that a tooltip set by that
  // check would show.
  for (int i = 0; i < 50 && asked < 2; ++i) QTest::qWait(20);
  QTest::qWait(50);
  EXPECT_TRUE(button->toolTip().isEmpty());
}

TEST_F(OfficeCheck, ARunsConnectionWaitsForTheCheckUnderWay) {
  const auto window = slowOfficeWindow();
  window->model().PuskFile(kExport);
  window->model().PuskFile(kExport);  // joins the check under way
  // connectOffice returns true once the office answers. By then connect has been called twice in
  // all.
  EXPECT_TRUE(window->connectOffice());
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(window->widget(openOffice)->isEnabled());
}

}  // namespace
}  // namespace korvald::ui
