// A secondary window (About, Instructions) made the first time it is used.
#pragma once

#include <functional>
#include <utility>

namespace shell {

// Holds the window's maker until the window is first asked for. Most runs never
// open these windows, and making each one at start-up costs the first frame
// milliseconds of widgets, fonts and text. The window is parented as the maker
// parents it, so its parent deletes it as before.
template <class Form>
class Later {
  public:
    void MakeWith(std::function<Form*()> make) { make_ = std::move(make); }
    Form* get() {
        if (form_ == nullptr) form_ = make_();
        return form_;
    }
    Form* operator->() { return get(); }
    Form& operator*() { return *get(); }
    // Whether a maker was given (the program has this window).
    bool CanMake() const { return bool(make_); }
    // Whether the window has been made yet.
    bool Made() const { return form_ != nullptr; }

  private:
    std::function<Form*()> make_;
    Form* form_ = nullptr;
};

}  // namespace shell
