#include "shell/cli/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <map>

#include "shell/cli/InspectCommand.h"

namespace korvald::cli {

bool wantsCommandLine(int argc, char** argv) { return argc > 1; }

int runCommandLine(int argc, char** argv) {
  CLI::App app{"Korvald: protocols of DS1921 temperature logger exports", "korvald"};
  app.require_subcommand(1);

  InspectRequest inspect;
  auto* inspectCommand =
      app.add_subcommand("inspect", "Print as JSON what a protocol of EXPORT is built from");
  inspectCommand->add_option("EXPORT", inspect.exportPath, "Logger export file")->required();
  inspectCommand->add_option("--template", inspect.templatePath,
                             "Settings template to apply first");
  const std::map<std::string, Generator> generators{{"excel", Generator::Excel},
                                                    {"openoffice", Generator::OpenOffice}};
  inspectCommand
      ->add_option("--generator", inspect.generator, "Generator whose rules the graph follows")
      ->transform(CLI::CheckedTransformer(generators, CLI::ignore_case));

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  if (*inspectCommand) return runInspect(inspect, std::cout, std::cerr);
  return 1;
}

}  // namespace korvald::cli
