#include "uOpenOffice/OfficeConnection.h"

#include <signal.h>

#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <com/sun/star/frame/XDesktop.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <csignal>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include "uOpenOffice/OfficeProcess.h"
#include "uOpenOffice/detail/Uno.h"

#ifndef KORVALD_LO_PROGRAM_DIR
#define KORVALD_LO_PROGRAM_DIR "/usr/lib/libreoffice/program"
#endif

namespace uoo {
namespace {

using namespace std::chrono_literals;
using detail::Reference;
using detail::U;

// The client's own UNO runtime, made once. It is kept until the process ends and
// never torn down: the runtime's libraries may already be gone when static
// objects are destroyed.
Reference<css::uno::XComponentContext> LocalContext() {
  static Reference<css::uno::XComponentContext>* context = [] {
    // Without the office's type library the client cannot even describe a sheet.
    ::setenv("URE_BOOTSTRAP", "vnd.sun.star.pathname:" KORVALD_LO_PROGRAM_DIR "/fundamentalrc", 0);
    auto* made = new Reference<css::uno::XComponentContext>();
    try {
      *made = cppu::defaultBootstrap_InitialComponentContext();
    } catch (...) {
    }
    return made;
  }();
  return *context;
}

// The bridge writes to a socket; an office that dies between two calls would
// otherwise end this process with SIGPIPE instead of a failed call. A handler
// the program installed itself is left alone.
void IgnoreBrokenPipes() {
  struct sigaction current {};
  if (::sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
    ::signal(SIGPIPE, SIG_IGN);
  }
}

}  // namespace

struct OfficeConnection::Bridge {
  Reference<css::lang::XComponent> bridge;
  Reference<css::uno::XComponentContext> remote;
};

std::shared_ptr<OfficeConnection> OfficeConnection::ForSettings(const OfficeSettings& settings) {
  static std::mutex mutex;
  static std::map<std::string, std::weak_ptr<OfficeConnection>> connections;
  const std::lock_guard lock(mutex);
  auto& slot = connections[settings.pipeName];
  if (auto existing = slot.lock()) return existing;
  auto made = std::make_shared<OfficeConnection>(settings);
  slot = made;
  return made;
}

OfficeConnection::OfficeConnection(OfficeSettings settings) : settings_(std::move(settings)) {}

OfficeConnection::~OfficeConnection() {
  const std::lock_guard lock(mutex_);
  if (process_ && bridge_) {
    // No new client may find an office that is going away.
    process_->CloseAcceptPipe();
    try {
      auto desktop = detail::As<css::frame::XDesktop>(
          bridge_->remote->getServiceManager()->createInstanceWithContext(
              U("com.sun.star.frame.Desktop"), bridge_->remote));
      desktop->terminate();
    } catch (...) {
      // A dead or refusing office is ended by signals below.
    }
  }
  DropBridge();
  EndStartedOffice();
}

bool OfficeConnection::TryConnect() {
  IgnoreBrokenPipes();
  const auto local = LocalContext();
  if (!local.is()) return false;
  try {
    auto connection =
        css::connection::Connector::create(local)->connect(U("pipe,name=" + settings_.pipeName));
    auto bridge = css::bridge::BridgeFactory::create(local)->createBridge(rtl::OUString(), U("urp"),
                                                                          connection, nullptr);
    auto made = std::make_unique<Bridge>();
    made->bridge.set(bridge, css::uno::UNO_QUERY);
    made->remote.set(bridge->getInstance(U("StarOffice.ComponentContext")), css::uno::UNO_QUERY);
    if (!made->remote.is()) {
      if (made->bridge.is()) made->bridge->dispose();
      return false;
    }
    bridge_ = std::move(made);
    return true;
  } catch (...) {
    return false;
  }
}

void OfficeConnection::DropBridge() {
  if (!bridge_) return;
  try {
    bridge_->remote.clear();
    if (bridge_->bridge.is()) bridge_->bridge->dispose();
  } catch (...) {
  }
  bridge_.reset();
}

void OfficeConnection::EndStartedOffice() {
  if (!process_) return;
  process_->WaitForExit(10s);
  process_.reset();
}

OfficeRef OfficeConnection::ServiceManager() {
  const std::lock_guard lock(mutex_);
  return ServiceManagerLocked();
}

OfficeRef OfficeConnection::ServiceManagerLocked() {
  try {
    if (bridge_) {
      try {
        if (auto manager = bridge_->remote->getServiceManager(); manager.is()) {
          return detail::Keep(manager);
        }
      } catch (...) {
      }
      // The office went away under us: forget it and whatever it left.
      DropBridge();
      process_.reset();
    }

    if (!TryConnect()) {
      process_.reset();
      process_ = OfficeProcess::Start(settings_.binary, settings_.pipeName);
      if (!process_) return {};
      const auto deadline = std::chrono::steady_clock::now() + settings_.answerTimeout;
      while (!TryConnect()) {
        if (process_->HasExited() || std::chrono::steady_clock::now() >= deadline) {
          process_.reset();
          return {};
        }
        std::this_thread::sleep_for(50ms);
      }
    }
    auto manager = bridge_->remote->getServiceManager();
    return manager.is() ? detail::Keep(manager) : OfficeRef();
  } catch (...) {
    return {};
  }
}

OfficeRef OfficeConnection::Context() const {
  const std::lock_guard lock(mutex_);
  return bridge_ ? detail::Keep(bridge_->remote) : OfficeRef();
}

const OfficeProcess* OfficeConnection::StartedProcess() const {
  const std::lock_guard lock(mutex_);
  return process_.get();
}

void OfficeConnection::OfficeTerminated() {
  const std::lock_guard lock(mutex_);
  if (process_) process_->CloseAcceptPipe();
  DropBridge();
  EndStartedOffice();
}

}  // namespace uoo
