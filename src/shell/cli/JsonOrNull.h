// A value the command's JSON prints, or null where there is none.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>

namespace korvald::cli {

template <typename T>
nlohmann::ordered_json orNull(const std::optional<T>& value) {
  return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

}  // namespace korvald::cli
