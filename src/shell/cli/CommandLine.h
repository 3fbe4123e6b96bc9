// The headless face of the program: its subcommands.
#pragma once

namespace korvald::cli {

// True when the arguments ask for a subcommand, --help or --version rather
// than the window: the window takes no arguments or existing files only.
bool wantsCommandLine(int argc, char** argv);

// Runs the subcommand the arguments name; returns the exit status.
int runCommandLine(int argc, char** argv);

}  // namespace korvald::cli
