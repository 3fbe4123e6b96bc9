// The frame every protocol run of the window shares: the window is locked
// while the generator works and restored however the run ends, an OpenOffice
// run first makes sure the office answers, and afterwards the office is asked
// again so that "Open Office" is enabled when it answers.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "options/MainWindowModel.h"
#include "protocol/GeneratorRegistry.h"
#include "shell/launch/MessageSink.h"
#include "shell/launch/WindowRunEffects.h"

namespace korvald::launch {

enum class RunOutcome {
  Written,       // the generator finished
  NotConnected,  // an OpenOffice run found no office
  Refused,       // the checks failed, or a run was already under way
};

class RunFrame {
 public:
  // Sets Connect to true and reads it back.
  using OfficeConnect = std::function<bool()>;
  // Opens a finished protocol with the desktop's program and tells the user
  // when that fails.
  using FileOpener = std::function<void(const std::filesystem::path&)>;

  RunFrame(options::MainWindowModel& window, const protocol::GeneratorRegistry& generators,
           OfficeConnect connect, MessageSink show);

  // "Open Office": no checks of the options, only the connection.
  RunOutcome openOfficeRun() { return run(protocol::kOpenOfficeGenerator); }
  // "Microsoft Office": the checks, then the Excel generator.
  RunOutcome microsoftOfficeRun();
  // One run of the named generator in the frame, with the window's options as
  // they stand. Whatever the generator throws leaves the call after the
  // window has been restored.
  RunOutcome run(const std::string& generator);

  // From now on "Открыть файл по окончанию работы." opens through `opener`
  // once the run is over, instead of inside the generator.
  void setOpener(FileOpener opener) { opener_ = std::move(opener); }

  // Called once a run has written its files, with both gauges full and the
  // buttons still hidden, so that the window can show the full gauges a
  // moment before the buttons return.
  void setFinishedPause(std::function<void()> pause) { finishedPause_ = std::move(pause); }

  // Messages go to `show` from now on; returns where they went before. A
  // batch gathers its own and says them once at the end.
  MessageSink swapMessageSink(MessageSink show) { return std::exchange(show_, std::move(show)); }

  bool running() const { return running_; }
  // Why the last refused run did not start, as the user was told: every
  // refusal has one, so a status line made from it never shows an older one.
  const std::string& lastRefusal() const { return lastRefusal_; }
  // The files of the last run that finished.
  const std::optional<protocol::ProtocolFiles>& lastFiles() const { return lastFiles_; }

 private:
  void restore();
  // Shows why the run does not start and keeps it as the refusal (several
  // failed checks make one text).
  void refuse(const std::string& message);
  // An export without samples, or an output folder that is not there, starts
  // nothing: each says so naming its file or folder.
  bool mayStart();

  options::MainWindowModel& window_;
  const protocol::GeneratorRegistry& generators_;
  OfficeConnect connect_;
  MessageSink show_;
  FileOpener opener_;
  std::function<void()> finishedPause_;
  std::string lastRefusal_;
  WindowGauges gauges_;
  WindowRunEffects effects_;
  bool running_ = false;
  std::optional<protocol::ProtocolFiles> lastFiles_;
};

}  // namespace korvald::launch
