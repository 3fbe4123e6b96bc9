// The protocol generators by name: "excel" and "openoffice".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "protocol/RunInputs.h"

namespace korvald::protocol {

using Generator = std::function<ProtocolFiles(const RunInputs&)>;

class GeneratorRegistry {
 public:
  void add(const std::string& name, Generator generator) {
    generators_[name] = std::move(generator);
  }
  // Empty when no generator has that name.
  const Generator* find(const std::string& name) const {
    const auto found = generators_.find(name);
    return found == generators_.end() ? nullptr : &found->second;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> result;
    for (const auto& [name, generator] : generators_) result.push_back(name);
    return result;
  }

 private:
  std::map<std::string, Generator> generators_;
};

inline constexpr const char* kExcelGenerator = "excel";
inline constexpr const char* kOpenOfficeGenerator = "openoffice";
// Every generator the program has, by the name a registry holds it under and
// the command line and the protocol's record spell it.
inline constexpr const char* kGeneratorNames[] = {kExcelGenerator, kOpenOfficeGenerator};

}  // namespace korvald::protocol
