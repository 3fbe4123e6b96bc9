// Korvald: with no arguments the window, with a subcommand the headless run.
#include "shell/cli/CommandLine.h"
#include "shell/ui/Application.h"

int main(int argc, char** argv) {
  if (korvald::cli::wantsCommandLine(argc, argv)) return korvald::cli::runCommandLine(argc, argv);
  return korvald::ui::runWindow(argc, argv);
}
