#pragma once
// How a model stepped on a thread of its own hands what is to be drawn to the
// window's thread: each tick that leaves something to show posts a `Frame`
// (a pose, a cycle's end: a value, never a pointer into the model), and the
// window's thread takes all posted frames at once, in their order, and draws
// them without holding anything. A window that falls behind keeps the latest
// `Capacity` frames; older ones are counted as dropped.

#include <cstddef>
#include <deque>
#include <iterator>
#include <mutex>
#include <vector>

namespace shell {

template <typename Frame, std::size_t Capacity = 4096>
class FrameMailbox {
  public:
    void Post(const Frame& frame) {
        std::lock_guard lock(mutex_);
        if (frames_.size() == Capacity) {
            frames_.pop_front();
            ++dropped_;
        }
        frames_.push_back(frame);
    }
    // Moves every posted frame into `into` (cleared first), oldest first.
    void TakeAll(std::vector<Frame>& into) {
        into.clear();
        std::deque<Frame> taken;
        {
            // Only the swap under the lock: a post never waits for the copy.
            std::lock_guard lock(mutex_);
            taken.swap(frames_);
        }
        into.assign(std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end()));
    }
    // Forgets what was posted and not yet taken (the model was replaced).
    void Clear() {
        std::lock_guard lock(mutex_);
        frames_.clear();
    }
    std::size_t Dropped() const {
        std::lock_guard lock(mutex_);
        return dropped_;
    }

  private:
    mutable std::mutex mutex_;
    std::deque<Frame> frames_;
    std::size_t dropped_ = 0;
};

}  // namespace shell
