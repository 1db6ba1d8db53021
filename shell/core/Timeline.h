#pragma once
// A program's run through time: what its model was handed and when, so that
// the window can go back to any recent moment (TickHistory.h), record a
// session to a file and replay one (RecordingFile.h).
//
// The program's window hands the mailbox over through the timeline instead
// of `DeliverTo`, and the shell counts its ticks:
//
//     shell::Timeline<Model, Inputs, Requests> History{model_, inputs_, Mailbox, &Start};
//     void TakeInputs() override { History.Deliver(); }   // inputs_ now set
//
// `TimelineControl` is what the window and its tools see of it, whatever the
// model; the typed class does the work. Everything here runs under the
// window's model lock: Deliver and Ticked on the thread that steps, the rest
// on the window's thread between two ticks.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FieldText.h"
#include "InputMailbox.h"
#include "RecordingFile.h"
#include "StateCheck.h"
#include "TickHistory.h"

namespace shell {

// How much of the past is kept: a copy of the model every `KeepEvery` ticks
// for at least `Span` ticks back.
struct HistoryConfig {
    std::int64_t KeepEvery = 60;
    std::int64_t Span = 61 * 60;
};

// How a replay ended (ReplayEnd::Running until it has).
enum class ReplayEnd { Running, Matched, Differed };

class TimelineControl {
  public:
    virtual ~TimelineControl() = default;

    // The ticks taken since the window started (at the moment shown: fewer
    // than Newest() after going back). Read on any thread.
    std::int64_t Now() const { return now_.load(std::memory_order_relaxed); }
    // The range one can go back and forth in: the kept past, from the start
    // of a recording or replay while one runs.
    virtual std::int64_t Oldest() const = 0;
    std::int64_t Newest() const { return newest_; }
    // How often a copy of the model is kept, in ticks.
    virtual std::int64_t KeepEvery() const = 0;
    bool ViewingPast() const { return Now() < newest_; }
    // Puts the model (and the inputs its ticks take) in the state after
    // `ticks` ticks, clamped to Oldest()..Newest(). The mailbox is left as
    // the window's controls will post it; `SettleMailbox` then makes its
    // inputs those of the moment gone back to.
    virtual void GoTo(std::int64_t ticks) = 0;
    virtual void SettleMailbox() = 0;
    // Memory the kept past takes now, in bytes (its model copies and log).
    virtual std::size_t MemoryBytes() const = 0;

    // The controls' positions as the window shows them after `Now()` ticks,
    // logged on the window's thread when they change (for going back and
    // recordings); the latest at or before `ticks`, or null.
    void ControlsShown(std::vector<int> positions);
    const std::vector<int>* ControlsAt(std::int64_t ticks) const;

    // Recording. `ArmRecording` starts it at the next delivery that restarts
    // the model (the window restarts it from its set-up as it arms).
    // A recording not `shown` runs without the mark saying so (a program
    // that keeps every run to be saved, as Ardenwick does).
    virtual void ArmRecording(const Setup& start, bool shown = true) = 0;
    virtual void StopRecording() = 0;
    // A recording the user started runs (or waits for its fresh start).
    bool RecordingOn() const { return recordingShown_ && (recordingArmed_ || recordingBase_); }
    // There is something to save.
    virtual bool HasRecorded() const = 0;
    // What was recorded so far (its check value that of the model now), or
    // none while nothing was.
    // `texts(row, position)` is a control's text in a set-up, `keys[row]` its key.
    struct ControlTexts {
        std::vector<std::string> Keys;
        std::function<std::string(std::size_t, int)> Text;
    };
    virtual std::optional<Recording> Recorded(const ControlTexts& texts) const = 0;

    // Replay: the deliveries of a recording in place of the mailbox's, from
    // the next delivery on (the window restarts from its set-up first).
    // `moves` are the controls' positions to show, by tick. False, with
    // `fault` set, when an input is not one of the program's.
    virtual bool StartReplay(const Recording& recording,
                             std::vector<std::pair<std::int64_t, std::vector<int>>> moves,
                             SetupError& fault) = 0;
    // Stops the replay: the mailbox's deliveries act again from the next one.
    void TakeOver() { replay_ = false; }
    bool Replaying() const { return replay_; }
    // The replay's end once reached: the window takes it (once) to say how
    // it went. While it is unread the loop takes no tick.
    ReplayEnd TakeReplayEnd() { return replayEnd_.exchange(ReplayEnd::Running); }
    bool HoldsTicks() const { return replayEnd_.load() != ReplayEnd::Running; }
    // The ticks of the replay so far and in all.
    std::int64_t ReplayTick() const { return replayBase_ ? Now() - *replayBase_ : 0; }
    std::int64_t ReplayLength() const { return replayLength_; }
    // The controls' positions a replay moves to by now, taken once each.
    std::optional<std::vector<int>> TakeReplayMove();

    // Before and after every tick of the model (the window's loop calls
    // them): a tick from a moment gone back to drops what came after it.
    // Most ticks only count: the rest (a copy kept, a replay's end) comes at
    // `nextAction_`, so a tick pays next to nothing for its history.
    void BeforeTick() {
        if (Now() < newest_) DropLaterForTick();
    }
    void Ticked() {
        const std::int64_t now = now_.load(std::memory_order_relaxed) + 1;
        now_.store(now, std::memory_order_relaxed);
        newest_ = now;
        if (now >= nextAction_) Act(now);
    }

  protected:
    virtual void DropLaterForTick() = 0;
    // What is due after the tick that made `now` ticks: a copy kept, a replay ended.
    virtual void Act(std::int64_t now) = 0;
    std::int64_t newest_ = 0;      // the latest tick taken (the present)
    std::int64_t nextAction_ = 0;  // the tick at which Act is due
    // The oldest moment whose controls are still wanted (the kept past's, a recording's start).
    virtual std::int64_t KeepControlsFrom() const = 0;
    // The controls shown from tick `base` to `base + ticks`, as moved blocks
    // of what changed, merged into the file's blocks by tick.
    void AddMoves(Recording& file, const ControlTexts& texts, std::int64_t base,
                  std::int64_t ticks) const;
    void ForgetControlsAfter(std::int64_t ticks);
    void ForgetControlsBefore(std::int64_t ticks);
    // The controls are logged by moments: 2t is the moment after tick t,
    // 2t + 1 the same tick after what was handed to the model then (changes
    // made while paused), which the state after t ticks does not include.
    std::int64_t ShownMoment() const;
    const std::vector<int>* ControlsAtMoment(std::int64_t moment) const;

    std::atomic<std::int64_t> now_{0};
    bool recordingArmed_ = false;
    bool recordingShown_ = true;
    std::optional<std::int64_t> recordingBase_;
    bool replay_ = false;
    std::optional<std::int64_t> replayBase_;
    std::int64_t replayLength_ = 0;
    std::int64_t recordingStartTick_ = 0;
    std::atomic<ReplayEnd> replayEnd_{ReplayEnd::Running};
    std::vector<std::pair<std::int64_t, std::vector<int>>> shownControls_;  // by moment
    std::int64_t changedAt_ = -1;  // the tick of the latest delivery that changed something
    std::vector<std::pair<std::int64_t, std::vector<int>>> replayMoves_;
    std::size_t nextReplayMove_ = 0;
};

inline void TimelineControl::ControlsShown(std::vector<int> positions) {
    ForgetControlsBefore(KeepControlsFrom());
    const std::int64_t moment = ShownMoment();
    const std::vector<int>* shown = ControlsAtMoment(moment);
    if (shown && *shown == positions) return;
    // In order of moments, also at a moment gone back to: the log after it
    // still says what the later moments showed.
    auto at = shownControls_.end();
    while (at != shownControls_.begin() && std::prev(at)->first >= moment) --at;
    if (at != shownControls_.end() && at->first == moment)
        at->second = std::move(positions);
    else
        shownControls_.emplace(at, moment, std::move(positions));
}

inline std::int64_t TimelineControl::ShownMoment() const {
    const std::int64_t now = Now();
    return 2 * now + (!ViewingPast() && changedAt_ == now ? 1 : 0);
}

inline const std::vector<int>* TimelineControl::ControlsAt(std::int64_t ticks) const {
    return ControlsAtMoment(2 * ticks + (ticks == Now() ? ShownMoment() % 2 : 0));
}

inline const std::vector<int>* TimelineControl::ControlsAtMoment(std::int64_t moment) const {
    for (auto it = shownControls_.rbegin(); it != shownControls_.rend(); ++it)
        if (it->first <= moment) return &it->second;
    return nullptr;
}

inline void TimelineControl::AddMoves(Recording& file, const ControlTexts& texts, std::int64_t base,
                                      std::int64_t ticks) const {
    const std::vector<int>* before = ControlsAtMoment(2 * base + 1);
    std::vector<RecordedBlock> moves;
    for (const auto& [moment, positions] : shownControls_) {
        const std::int64_t tick = moment / 2;
        if (moment <= 2 * base + 1 || tick > base + ticks) continue;
        RecordedBlock block;
        block.Tick = tick - base;
        block.Moved = true;
        for (std::size_t row = 0; row < positions.size() && row < texts.Keys.size(); ++row)
            if (!before || row >= before->size() || (*before)[row] != positions[row])
                block.Controls.push_back({texts.Keys[row], texts.Text(row, positions[row]), 0});
        before = &positions;
        if (!block.Controls.empty()) moves.push_back(std::move(block));
    }
    std::vector<RecordedBlock> merged;
    merged.reserve(file.Blocks.size() + moves.size());
    std::size_t m = 0;
    for (RecordedBlock& block : file.Blocks) {
        for (; m < moves.size() && moves[m].Tick < block.Tick; ++m)
            merged.push_back(std::move(moves[m]));
        merged.push_back(std::move(block));
    }
    for (; m < moves.size(); ++m) merged.push_back(std::move(moves[m]));
    file.Blocks = std::move(merged);
}

inline void TimelineControl::ForgetControlsAfter(std::int64_t ticks) {
    while (!shownControls_.empty() && shownControls_.back().first > 2 * ticks)
        shownControls_.pop_back();
}

inline void TimelineControl::ForgetControlsBefore(std::int64_t ticks) {
    // The newest entry at or before `ticks` stays: it says what was shown then.
    std::size_t keep = 0;
    while (keep + 1 < shownControls_.size() && shownControls_[keep + 1].first <= 2 * ticks) ++keep;
    if (keep > 0) shownControls_.erase(shownControls_.begin(), shownControls_.begin() + keep);
}

inline std::optional<std::vector<int>> TimelineControl::TakeReplayMove() {
    if (!replay_ || !replayBase_) return std::nullopt;
    std::optional<std::vector<int>> due;
    while (nextReplayMove_ < replayMoves_.size() &&
           replayMoves_[nextReplayMove_].first <= ReplayTick())
        due = replayMoves_[nextReplayMove_++].second;
    return due;
}

template <typename Model, typename Inputs, typename Requests>
class Timeline : public TimelineControl {
  public:
    using Mailbox = InputMailbox<Inputs, Requests>;
    using Delivery = typename Mailbox::Delivery;
    using StartFunction = Model (*)(std::uint32_t);

    // `model` and `ticking` (the inputs the program's ticks take) are the
    // window's own; the history starts from the model as it is.
    Timeline(Model& model, Inputs& ticking, Mailbox& mailbox, StartFunction start,
             HistoryConfig config = {})
        : model_(model),
          ticking_(ticking),
          mailbox_(mailbox),
          start_(start),
          history_(config.KeepEvery, config.Span) {
        history_.Begin(0, model_, ticking_);
        PlanNextAction();
    }

    // Hands the model what the controls posted (or, replaying, what the
    // recording gives for this moment) and logs it; the program's inputs
    // for its ticks are set. Returns the last delivery handed over.
    const Delivery& Deliver() {
        Delivery posted = mailbox_.Take();
        if (!replay_) {
            Hand(std::move(posted));
            return handed_;
        }
        if (!replayBase_) {
            replayBase_ = Now();
            PlanNextAction();
        }
        bool any = false;
        while (nextReplay_ < replay_deliveries_.size() &&
               replay_deliveries_[nextReplay_].first == ReplayTick()) {
            Hand(replay_deliveries_[nextReplay_++].second);
            any = true;
        }
        if (!any) Hand(Delivery{ticking_, {}, std::nullopt});
        return handed_;
    }

    // Recomputes the ticks from `from` to `to` (both within Oldest()..Newest()),
    // calling `onTick(model, events)` after each with the model as it was
    // after that tick and what the tick returned: for a picture that is drawn
    // tick by tick to be drawn again as it was. The model itself is untouched.
    template <typename OnTick>
    void Recompute(std::int64_t from, std::int64_t to, OnTick onTick) const {
        history_.SetNewest(newest_);
        history_.Recompute(from, to, start_, onTick);
    }

    std::int64_t Oldest() const override {
        // The state "after" the tick a recording or replay began at is the
        // one before its fresh start: the first moment of its own is a tick later.
        std::int64_t oldest = history_.Oldest();
        if (recordingBase_ && recordingShown_)
            oldest = std::max(oldest, std::min(*recordingBase_ + 1, Newest()));
        if (replay_ && replayBase_) oldest = std::max(oldest, std::min(*replayBase_ + 1, Newest()));
        return oldest;
    }
    std::int64_t KeepEvery() const override { return history_.KeepEvery(); }

    void GoTo(std::int64_t ticks) override {
        ticks = std::clamp(ticks, Oldest(), Newest());
        // At the present already: it stays as it is, with what was handed over since its tick.
        if (!ViewingPast() && ticks == Newest()) return;
        // The present (the latest tick and what was handed over after it)
        // is kept as it is while one looks at the past, and comes back whole.
        if (!ViewingPast()) present_.emplace(model_, ticking_);
        if (ticks == Newest() && present_) {
            model_ = std::move(present_->first);
            ticking_ = present_->second;
            present_.reset();
        } else {
            history_.SetNewest(newest_);
            auto [model, in] = history_.StateAt(ticks, start_);
            model_ = std::move(model);
            ticking_ = in;
        }
        now_.store(ticks, std::memory_order_relaxed);
        if (replay_ && replayBase_) {
            // The recording's deliveries from this moment on come again.
            nextReplay_ = 0;
            while (nextReplay_ < replay_deliveries_.size() &&
                   replay_deliveries_[nextReplay_].first < ticks - *replayBase_)
                ++nextReplay_;
            nextReplayMove_ = 0;
            while (nextReplayMove_ < replayMoves_.size() &&
                   replayMoves_[nextReplayMove_].first <= ticks - *replayBase_)
                ++nextReplayMove_;
        }
    }
    void SettleMailbox() override { mailbox_.Replace(ticking_); }

    std::size_t MemoryBytes() const override {
        return history_.KeptStates() * (sizeof(Model) + HeapBytes(model_)) +
               history_.KeptDeliveries() *
                   sizeof(typename TickHistory<Model, Inputs, Requests>::Logged) +
               recorded_.capacity() * sizeof(std::pair<std::int64_t, Delivery>) +
               shownControls_.size() * (sizeof(shownControls_[0]) + 64);
    }

    bool HasRecorded() const override { return !recorded_.empty(); }
    void ArmRecording(const Setup& start, bool shown = true) override {
        recordingShown_ = shown;
        recordingArmed_ = true;
        recordingBase_.reset();
        recorded_.clear();
        stoppedTicks_ = 0;
        recordingStart_ = start;
    }
    void StopRecording() override {
        recordingArmed_ = false;
        if (!recordingBase_) return;
        stoppedTicks_ = Now() - *recordingBase_;
        stoppedCheck_ = CheckValue(model_);
        recordingBase_.reset();
    }
    std::optional<Recording> Recorded(const ControlTexts& texts) const override {
        if (recorded_.empty()) return std::nullopt;
        Recording file;
        file.Start = recordingStart_;
        const auto unasked = WriteFieldTexts(Requests{});
        std::vector<FieldLine> before;
        for (const auto& [tick, delivery] : recorded_) {
            RecordedBlock block;
            block.Tick = tick;
            block.RestartSeed = delivery.RestartSeed;
            const auto lines = WriteFieldTexts(delivery.In);
            // The first delivery gives every input; the later ones what changed.
            for (std::size_t i = 0; i < lines.size(); ++i)
                if (before.empty() || before[i].Value != lines[i].Value)
                    block.Inputs.push_back({lines[i].Path, lines[i].Value, 0});
            const auto asked = WriteFieldTexts(delivery.Asked);
            for (std::size_t i = 0; i < asked.size(); ++i)
                if (asked[i].Value != unasked[i].Value)
                    block.Asked.push_back({asked[i].Path, asked[i].Value, 0});
            before = lines;
            file.Blocks.push_back(std::move(block));
        }
        AddMoves(file, texts, recordingStartTick_, RecordedTicks());
        file.Ticks = RecordedTicks();
        file.Check = recordingBase_ ? CheckValue(model_) : stoppedCheck_;
        return file;
    }

    bool StartReplay(const Recording& recording,
                     std::vector<std::pair<std::int64_t, std::vector<int>>> moves,
                     SetupError& fault) override {
        std::vector<std::pair<std::int64_t, Delivery>> deliveries;
        Inputs in{};
        for (const RecordedBlock& block : recording.Blocks) {
            if (block.Moved) continue;
            Delivery delivery{in, {}, block.RestartSeed};
            for (const RecordedValue& v : block.Inputs)
                if (!ReadFieldText(delivery.In, v.Path, v.Value))
                    return Refuse(fault, v, "input." + v.Path);
            for (const RecordedValue& v : block.Asked)
                if (!ReadFieldText(delivery.Asked, v.Path, v.Value))
                    return Refuse(fault, v, "ask." + v.Path);
            in = delivery.In;
            deliveries.emplace_back(block.Tick, std::move(delivery));
        }
        StopRecording();
        replay_deliveries_ = std::move(deliveries);
        replayMoves_ = std::move(moves);
        nextReplay_ = nextReplayMove_ = 0;
        replayLength_ = recording.Ticks;
        replayCheck_ = recording.Check;
        replayBase_.reset();
        replayEnd_ = ReplayEnd::Running;
        replay_ = true;
        return true;
    }

    const TickHistory<Model, Inputs, Requests>& History() const { return history_; }

  private:
    std::int64_t KeepControlsFrom() const override {
        return recorded_.empty() ? history_.Oldest()
                                 : std::min(history_.Oldest(), recordingStartTick_);
    }

    std::int64_t RecordedTicks() const {
        return recordingBase_ ? Now() - *recordingBase_ : stoppedTicks_;
    }

    // A tick from a moment gone back to: what came after is dropped, and the
    // tick's own delivery (which the moment's display held back) is handed over.
    void DropLaterForTick() override {
        DropLater();
        Hand(Delivery{ticking_, {}, std::nullopt});
    }
    void Act(std::int64_t now) override {
        history_.Ticked(now, model_);
        if (replay_ && replayBase_ && now - *replayBase_ == replayLength_) {
            replayEnd_ =
                CheckValue(model_) == replayCheck_ ? ReplayEnd::Matched : ReplayEnd::Differed;
            replay_ = false;
        }
        PlanNextAction();
    }
    // The next tick at which a copy is due or a replay ends.
    void PlanNextAction() {
        nextAction_ = history_.NextKeep();
        if (replay_ && replayBase_)
            nextAction_ = std::min(nextAction_, *replayBase_ + replayLength_);
    }

    static bool Refuse(SetupError& fault, const RecordedValue& v, const std::string& key) {
        fault = {SetupProblem::UnknownInput, v.Line, key, v.Value};
        return false;
    }

    // Applies a delivery and logs it; a change made at a moment gone back
    // to drops what came after it.
    void Hand(Delivery delivery) {
        static const Requests kNothingAsked{};
        const bool changes = !(delivery.In == ticking_) || !(delivery.Asked == kNothingAsked) ||
                             delivery.RestartSeed.has_value();
        if (Now() < newest_) {
            // A moment gone back to shows its state as it was until something
            // changes there (or a tick is taken from it, BeforeTick).
            if (!changes) {
                handed_.RestartSeed.reset();
                return;
            }
            DropLater();
        }
        if (changes) changedAt_ = Now();
        if (delivery.RestartSeed) model_ = start_(*delivery.RestartSeed);
        Apply(model_, delivery.In);
        Apply(model_, delivery.Asked);
        ticking_ = delivery.In;
        history_.Delivered(Now(), delivery);
        if (recordingArmed_ && delivery.RestartSeed) {
            recordingArmed_ = false;
            recordingBase_ = Now();
            recordingStartTick_ = Now();
            recorded_.clear();
        }
        if (recordingBase_ && (changes || recorded_.empty()))
            recorded_.emplace_back(Now() - *recordingBase_, delivery);
        handed_ = std::move(delivery);
    }

    void DropLater() {
        present_.reset();
        const std::int64_t now = Now();
        history_.DropAfter(now, ticking_);
        newest_ = now;
        PlanNextAction();
        ForgetControlsAfter(now);
        // A recording kept unseen (not started by the user) is dropped when the
        // run goes on from before its fresh start.
        if (recordingBase_ && now <= *recordingBase_) {
            recordingBase_.reset();
            recorded_.clear();
        }
        if (recordingBase_) {
            while (!recorded_.empty() && recorded_.back().first >= now - *recordingBase_ &&
                   recorded_.size() > 1)
                recorded_.pop_back();
        }
    }

    Model& model_;
    Inputs& ticking_;
    Mailbox& mailbox_;
    StartFunction start_;
    // Mutable: it learns the ticks taken (SetNewest) only when it is read.
    mutable TickHistory<Model, Inputs, Requests> history_;
    Delivery handed_{};
    Setup recordingStart_;
    std::vector<std::pair<std::int64_t, Delivery>> recorded_;
    std::int64_t stoppedTicks_ = 0;
    std::uint64_t stoppedCheck_ = 0;
    std::vector<std::pair<std::int64_t, Delivery>> replay_deliveries_;
    std::size_t nextReplay_ = 0;
    std::uint64_t replayCheck_ = 0;
    std::optional<std::pair<Model, Inputs>> present_;
};

}  // namespace shell
