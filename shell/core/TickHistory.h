#pragma once
// The recent past of a simulation, to go back in: the mailbox's deliveries
// (only those that changed something) and a copy of the model every so many
// ticks. Any earlier moment is recomputed exactly from the nearest copy at
// or before it and the deliveries after it, since the models are
// deterministic: a tick depends on the model and its inputs alone.
//
// "The state after t ticks" is the model right after its t-th tick, before
// anything delivered after it. Deliveries are logged with the number of
// ticks taken before them.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

#include "InputMailbox.h"

namespace shell {

template <typename Model, typename Inputs, typename Requests>
class TickHistory {
  public:
    using Delivery = typename InputMailbox<Inputs, Requests>::Delivery;

    // A copy of the model every `keepEvery` ticks, for at least `span` ticks back.
    TickHistory(std::int64_t keepEvery, std::int64_t span) : keepEvery_(keepEvery), span_(span) {
        assert(keepEvery > 0 && span >= keepEvery);
    }

    // Starts the history at the state after `ticks` ticks (the first call,
    // a restart): everything before is forgotten.
    void Begin(std::int64_t ticks, const Model& model, const Inputs& in) {
        states_.clear();
        deliveries_.clear();
        states_.push_back({ticks, model, in});
        newest_ = ticks;
        nextKeep_ = ticks + keepEvery_;
        last_ = in;
    }

    // What the mailbox delivered after `ticks` ticks; kept when it changed
    // the inputs, asked for something or restarted, and the one after such a
    // request: a delivery that asks nothing may still clear what the model
    // answered the one before (every idle call delivers, and the model is
    // recomputed from the deliveries kept).
    void Delivered(std::int64_t ticks, const Delivery& delivery) {
        if (states_.empty()) return;
        static const Requests kNothingAsked{};
        const bool asks = !(delivery.Asked == kNothingAsked) || delivery.RestartSeed.has_value();
        const bool afterAsking = std::exchange(lastAsked_, asks);
        if (delivery.In == last_ && !asks && !afterAsking) return;
        deliveries_.push_back({ticks, delivery});
        last_ = delivery.In;
    }

    // After the tick that made `ticks` ticks: the model it left.
    void Ticked(std::int64_t ticks, const Model& model) {
        newest_ = ticks;
        // Most ticks keep nothing; the kept past is trimmed as a copy is added.
        if (ticks < nextKeep_ || states_.empty()) return;
        nextKeep_ = ticks + keepEvery_;
        // Keep the newest copy at or before the oldest moment still wanted.
        // The copy it gives up takes the new state: assigned into, its
        // vectors keep their storage, so keeping a state allocates nothing.
        if (states_.size() > 1 && states_[1].Ticks <= newest_ - span_) {
            Kept recycled = std::move(states_.front());
            states_.pop_front();
            recycled.Ticks = ticks;
            recycled.State = model;
            recycled.In = last_;
            states_.push_back(std::move(recycled));
        } else {
            states_.push_back({ticks, model, last_});
        }
        while (states_.size() > 1 && states_[1].Ticks <= newest_ - span_) states_.pop_front();
        while (!deliveries_.empty() && deliveries_.front().Ticks < states_.front().Ticks)
            deliveries_.pop_front();
    }

    std::int64_t Oldest() const { return states_.empty() ? 0 : states_.front().Ticks; }
    std::int64_t Newest() const { return newest_; }
    std::int64_t KeepEvery() const { return keepEvery_; }
    // The tick at which the next copy is due (Ticked before it only counts).
    std::int64_t NextKeep() const { return nextKeep_; }
    // The ticks taken since, for a timeline that calls Ticked only when a copy is due.
    void SetNewest(std::int64_t ticks) { newest_ = ticks; }
    std::size_t KeptStates() const { return states_.size(); }
    std::size_t KeptDeliveries() const { return deliveries_.size(); }

    // The model after `ticks` ticks (from Oldest() to Newest()), and the
    // inputs delivered last before that moment's tick. `start(seed)` gives a
    // fresh start, as the mailbox's restart does.
    template <typename Start>
    std::pair<Model, Inputs> StateAt(std::int64_t ticks, Start start) const {
        return Run(ticks, ticks, start, [](const Model&, const auto&) {});
    }

    // Recomputes the ticks after `from` up to `to` (both from Oldest() to
    // Newest()), calling `onTick(model, events)` after each of them with the
    // state it left and what Tick returned.
    template <typename Start, typename OnTick>
    void Recompute(std::int64_t from, std::int64_t to, Start start, OnTick onTick) const {
        Run(from, to, start, onTick);
    }

  private:
    template <typename Start, typename OnTick>
    std::pair<Model, Inputs> Run(std::int64_t from, std::int64_t to, Start start,
                                 OnTick onTick) const {
        assert(!states_.empty() && from >= Oldest() && to <= newest_ && from <= to);
        std::size_t s = states_.size() - 1;
        while (states_[s].Ticks > from) --s;
        Model model = states_[s].State;
        Inputs in = states_[s].In;
        std::size_t d = 0;
        while (d < deliveries_.size() && deliveries_[d].Ticks < states_[s].Ticks) ++d;
        for (std::int64_t t = states_[s].Ticks; t < to; ++t) {
            for (; d < deliveries_.size() && deliveries_[d].Ticks == t; ++d) {
                const Delivery& delivery = deliveries_[d].Given;
                if (delivery.RestartSeed) model = start(*delivery.RestartSeed);
                Apply(model, delivery.In);
                Apply(model, delivery.Asked);
                in = delivery.In;
            }
            const auto events = Tick(model, in);
            if (t >= from) onTick(model, events);
        }
        return {std::move(model), in};
    }

  public:
    // Forgets everything after `ticks` ticks: the run goes on from there.
    void DropAfter(std::int64_t ticks, const Inputs& in) {
        while (states_.size() > 1 && states_.back().Ticks > ticks) states_.pop_back();
        nextKeep_ = states_.back().Ticks + keepEvery_;
        while (!deliveries_.empty() && deliveries_.back().Ticks >= ticks) deliveries_.pop_back();
        newest_ = ticks;
        last_ = in;
        // What the last kept delivery asked may not have been cleared yet.
        lastAsked_ = true;
    }

    struct Logged {
        std::int64_t Ticks;
        Delivery Given;
    };

  private:
    struct Kept {
        std::int64_t Ticks;
        Model State;
        Inputs In;
    };
    std::int64_t keepEvery_, span_;
    std::deque<Kept> states_;
    std::deque<Logged> deliveries_;
    std::int64_t newest_ = 0;
    std::int64_t nextKeep_ = 0;
    bool lastAsked_ = false;  // the latest delivery asked for something  // the tick at which the
                              // next copy is kept
    Inputs last_{};
};

}  // namespace shell
