// The program with its window: the application object, the main window and
// the message loop.
#pragma once

namespace korvald::ui {

// Shows the main window and runs until it closes; returns the exit status.
int runWindow(int argc, char** argv);

}  // namespace korvald::ui
