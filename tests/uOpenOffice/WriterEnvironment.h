#pragma once

#include <gtest/gtest.h>

#include <string>

#include "OfficeEnvironment.h"

namespace uoo::testing {

// A text document object on the shared office of the test binary; it lets go
// of the office before the shared environment ends it.
class WriterEnvironment : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;
  static TOOWriter* Writer();
};

// Each test of the fixture gets a new hidden text document.
class WriterTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  TOOWriter& writer() { return *WriterEnvironment::Writer(); }

  static std::string MessageOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const LayerCheckError& error) {
      return error.what();
    }
    return "(nothing raised)";
  }
};

}  // namespace uoo::testing
