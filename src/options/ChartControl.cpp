/*
 * Builds two tables from the control list, one of identities as text and one of initial captions,
 * in enumeration order, so each ChartControl indexes its own entries.
 */
#include "options/ChartControl.h"

#include <array>

namespace korvald::options {

namespace {

constexpr std::array<std::string_view, kChartControlCount> kNames = {
#define KORVALD_NAME(name, caption) #name,
    KORVALD_CHART_CONTROLS(KORVALD_NAME)
#undef KORVALD_NAME
};

constexpr std::array<std::string_view, kChartControlCount> kCaptions = {
#define KORVALD_CAPTION(name, caption) caption,
    KORVALD_CHART_CONTROLS(KORVALD_CAPTION)
#undef KORVALD_CAPTION
};

}  // namespace

// The cast works because the enumerators count up from 0 in table order.
std::string_view controlName(ChartControl id) { return kNames[static_cast<std::size_t>(id)]; }

std::string_view initialCaption(ChartControl id) { return kCaptions[static_cast<std::size_t>(id)]; }

}  // namespace korvald::options
