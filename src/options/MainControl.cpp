/*
 * Turns a MainControl into its name and starting caption by indexing two tables built from the
 * same X-macro list as the enum, so entry i of each table belongs to enumerator i. Template slot
 * numbers 1 to 5 map to buttons by their offset from each row's first button.
 */
#include "options/MainControl.h"

#include <array>
#include <stdexcept>

namespace korvald::options {

namespace {

constexpr std::array<std::string_view, kMainControlCount> kNames = {
#define KORVALD_NAME(name, caption) #name,
    KORVALD_MAIN_CONTROLS(KORVALD_NAME)
#undef KORVALD_NAME
};

constexpr std::array<std::string_view, kMainControlCount> kCaptions = {
#define KORVALD_CAPTION(name, caption) caption,
    KORVALD_MAIN_CONTROLS(KORVALD_CAPTION)
#undef KORVALD_CAPTION
};

MainControl slotButton(MainControl first, int slot) {
  if (slot < 1 || slot > 5) throw std::out_of_range("template slot " + std::to_string(slot));
  // Slot 3 gives loadTemplate1 + 2, which is loadTemplate3, because the five slot buttons of each
  // row are consecutive in the list.
  return static_cast<MainControl>(static_cast<int>(first) + slot - 1);
}

}  // namespace

std::string_view controlName(MainControl id) { return kNames[static_cast<std::size_t>(id)]; }

std::string_view initialCaption(MainControl id) { return kCaptions[static_cast<std::size_t>(id)]; }

MainControl loadTemplateButton(int slot) { return slotButton(MainControl::loadTemplate1, slot); }

MainControl saveTemplateButton(int slot) { return slotButton(MainControl::saveTemplate1, slot); }

}  // namespace korvald::options
