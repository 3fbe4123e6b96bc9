// Where the launch's messages to the user go: message boxes in the window,
// standard error on the command line.
#pragma once

#include <functional>
#include <string>

namespace korvald::launch {

using MessageSink = std::function<void(const std::string& message)>;

}  // namespace korvald::launch
