#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "uOpenOffice/OfficeRef.h"
#include "uOpenOffice/OfficeSettings.h"

namespace uoo {

class OfficeProcess;

// The bridge to one office, reached on a named pipe (never a network port).
// When nothing answers on the pipe the connection starts a private headless
// office itself. Document objects of one pipe share one connection; when the
// last of them lets go, the office this connection started is ended.
//
// Safe to use from several threads at once (the window's presence check runs
// on a thread of its own while a run converts a PDF through the same pipe):
// one lock covers the bridge and the started process, and a caller that
// finds the office starting waits for that start instead of making another.
class OfficeConnection {
 public:
  static std::shared_ptr<OfficeConnection> ForSettings(const OfficeSettings& settings);

  explicit OfficeConnection(OfficeSettings settings);
  OfficeConnection(const OfficeConnection&) = delete;
  OfficeConnection& operator=(const OfficeConnection&) = delete;
  ~OfficeConnection();

  // The office's service manager; connects, or starts the office, when the
  // bridge is missing or dead. Empty when no office answers in time. Never throws.
  OfficeRef ServiceManager();
  // The office's component context, for services that need one; empty when
  // there is no bridge.
  OfficeRef Context() const;

  // The desktop has been told to terminate: the bridge goes, and an office this
  // connection started is awaited and its traces removed.
  void OfficeTerminated();

  // The office this connection started, or null when it joined a running one.
  // The process stays valid only while no other thread connects.
  const OfficeProcess* StartedProcess() const;
  const OfficeSettings& Settings() const { return settings_; }

 private:
  struct Bridge;
  bool TryConnect();
  void DropBridge();
  void EndStartedOffice();

  OfficeRef ServiceManagerLocked();

  OfficeSettings settings_;
  // Recursive: the bridge's own callbacks may come back on this thread.
  mutable std::recursive_mutex mutex_;
  std::unique_ptr<Bridge> bridge_;
  std::unique_ptr<OfficeProcess> process_;
};

}  // namespace uoo
