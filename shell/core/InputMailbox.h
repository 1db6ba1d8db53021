#pragma once
// Where a window's controls leave their input for the model: every handler
// changes the pending `Inputs` (the values of the controls, in the model's
// units) or asks for a one-shot `Requests` action (an impulse, new weights, a
// button's action), and the loop takes both at the start of its next idle
// call, between two ticks, on whatever thread steps the model. No handler
// touches the model itself, so no handler needs the model's lock.
//
//     Mailbox.Change([v](Inputs& in) { in.Gain = v; });       // a slider moved
//     Mailbox.Ask([](Requests& r) { r.Impulse = true; });    // a button pressed
//     Mailbox.Restart(seed);                                 // reset, a set-up
//
// `Requests` must be a plain struct whose default value asks for nothing: a
// delivery hands over the requests and leaves a default one behind.

#include <cstdint>
#include <mutex>
#include <optional>

namespace shell {

template <typename Inputs, typename Requests>
class InputMailbox {
  public:
    // What one delivery hands the model: the controls' values as they are
    // now, and everything asked for since the last delivery.
    struct Delivery {
        Inputs In;
        Requests Asked;
        // A fresh start from this seed, before the inputs are applied.
        std::optional<std::uint32_t> RestartSeed;
    };

    explicit InputMailbox(Inputs start = {}) : pending_(start) {}

    template <typename F>
    void Change(F&& change) {
        std::lock_guard lock(mutex_);
        change(pending_);
    }
    template <typename F>
    void Ask(F&& ask) {
        std::lock_guard lock(mutex_);
        ask(asked_);
    }
    // Starts the simulation afresh from `seed`: what came before in this
    // delivery's requests is dropped (it would act on the state being replaced).
    void Restart(std::uint32_t seed) {
        std::lock_guard lock(mutex_);
        asked_ = Requests{};
        restart_ = seed;
    }

    // Takes what is pending; the inputs stay as they are for the next delivery.
    Delivery Take() {
        std::lock_guard lock(mutex_);
        Delivery delivery{pending_, asked_, restart_};
        asked_ = Requests{};
        restart_.reset();
        return delivery;
    }
    // Makes `inputs` the pending ones and drops whatever was asked (going
    // back to a moment: the controls then posted what it had).
    void Replace(const Inputs& inputs) {
        std::lock_guard lock(mutex_);
        pending_ = inputs;
        asked_ = Requests{};
        restart_.reset();
    }
    // The controls' values as the next delivery will hand them over.
    Inputs Pending() const {
        std::lock_guard lock(mutex_);
        return pending_;
    }

  private:
    mutable std::mutex mutex_;
    Inputs pending_;
    Requests asked_{};
    std::optional<std::uint32_t> restart_;
};

// Hands the mailbox's delivery to `model`, at the start of an idle call: a
// restart first (`model = start(seed)`), then the controls' values
// (`Apply(model, inputs)`), then what was asked (`Apply(model, requests)`),
// both found by argument-dependent lookup in the program's namespace. Returns
// the inputs, for the tick: `Tick(model, inputs)`.
template <typename Model, typename Inputs, typename Requests, typename Start>
Inputs DeliverTo(Model& model, InputMailbox<Inputs, Requests>& mailbox, Start start) {
    auto delivery = mailbox.Take();
    if (delivery.RestartSeed) model = start(*delivery.RestartSeed);
    Apply(model, delivery.In);
    Apply(model, delivery.Asked);
    return delivery.In;
}

}  // namespace shell
