// The state of one control of a window, kept free of any UI toolkit so that
// rules, templates, batch work and tests share it and a view only mirrors it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvald::options {

struct ControlState {
  bool checked = false;            // check boxes and radio buttons
  std::string text;                // edit boxes and editable lists
  std::vector<std::string> items;  // lists
  int selected = -1;               // entry of `items` that is selected, -1 for none
  std::string caption;
  bool visible = true;
  bool enabled = true;
  bool highlighted = false;           // caption painted red
  std::optional<std::int32_t> color;  // a colour swatch's paint
  int maxLength = 0;                  // longest text the user may type, 0 for no limit
  int position = 0;                   // a progress gauge's position in 0 ... maximum
  int maximum = 0;

  bool operator==(const ControlState&) const = default;
};

// Ends an observation when destroyed.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      cancel_ = std::exchange(other.cancel_, {});
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { reset(); }

  void reset() {
    if (cancel_) std::exchange(cancel_, {})();
  }

 private:
  std::function<void()> cancel_;
};

// The controls of one window, indexed by an enumeration of `Count` values.
// Every change that alters a control is reported to the observers, after the
// control holds its new state.
template <typename Id, std::size_t Count>
class ControlBoard {
 public:
  using Listener = std::function<void(Id)>;

  const ControlState& operator[](Id id) const { return controls_[index(id)]; }

  // Gives a control its initial state without telling anyone.
  ControlState& initial(Id id) { return controls_[index(id)]; }

  template <typename Change>
  void update(Id id, Change&& change) {
    ControlState next = controls_[index(id)];
    change(next);
    if (next == controls_[index(id)]) return;
    controls_[index(id)] = std::move(next);
    notify(id);
  }

  Subscription observe(Listener listener) {
    const int token = nextToken_++;
    listeners_->emplace(token, std::move(listener));
    std::weak_ptr<std::map<int, Listener>> weak = listeners_;
    return Subscription([weak, token] {
      if (auto listeners = weak.lock()) listeners->erase(token);
    });
  }

 private:
  static std::size_t index(Id id) { return static_cast<std::size_t>(id); }

  void notify(Id id) {
    // A listener may end its own or another observation while being told.
    const auto listeners = *listeners_;
    for (const auto& [token, listener] : listeners)
      if (listeners_->count(token)) listener(id);
  }

  std::array<ControlState, Count> controls_{};
  std::shared_ptr<std::map<int, Listener>> listeners_ = std::make_shared<std::map<int, Listener>>();
  int nextToken_ = 0;
};

}  // namespace korvald::options
