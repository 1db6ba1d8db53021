// What the ticks leave for the screen: a frame holds the dots of the ticks
// before an event under one view, then the event; nothing is lost or
// reordered, and a fresh start drops the dots of the run it replaces.
#include <gtest/gtest.h>

#include <vector>

#include "ScreenFrames.h"

namespace kelvane {
namespace {

struct Recording : ::testing::Test {
    ReorgModel m = Start(5);
    Inputs in;
    FrameMailbox mailbox;
    FrameRecorder recorder{mailbox};
    std::vector<TickDots> dots;  // every tick's, in order

    // One tick as the window takes it; returns its events.
    TickEvents Step(bool showStep = false) {
        const TickEvents events = Tick(m, in);
        recorder.Ticked(m, in.View, events, showStep);
        dots.push_back(DotsOf(m));
        return events;
    }
    std::vector<Frame> Taken() {
        std::vector<Frame> frames;
        mailbox.TakeAll(frames);
        return frames;
    }
};

TEST_F(Recording, AtFastAFrameIsAWholeCycleEndedByItsRecord) {
    int ticks = 0;
    while (!Step().CycleEnd) {
        ++ticks;
        if (ticks % 100 == 0) {
            EXPECT_TRUE(Taken().empty()) << "before the cycle end, at " << ticks;
        }
    }
    const std::vector<Frame> frames = Taken();
    ASSERT_EQ(frames.size(), 1u);
    const Frame& f = frames[0];
    ASSERT_TRUE(f.CycleEnd);
    EXPECT_EQ(*f.CycleEnd, m.LastCycleEnd);
    EXPECT_FALSE(f.ShowStep || f.Restart || f.NewWeights);
    // The dots of the cycle's ticks; the ending tick's own start the next frame.
    EXPECT_EQ(f.Dots, std::vector<TickDots>(dots.begin(), dots.end() - 1));
    EXPECT_EQ(f.View, in.View);
}

TEST_F(Recording, AtSlowEveryTickShowsThePictureTheTicksBeforeItLeft) {
    for (int tick = 1; tick <= 5; ++tick) {
        Step(true);
        const std::vector<Frame> frames = Taken();
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_TRUE(frames[0].ShowStep);
        const std::vector<TickDots> before =
            tick == 1 ? std::vector<TickDots>{} : std::vector<TickDots>{dots[size_t(tick - 2)]};
        EXPECT_EQ(frames[0].Dots, before) << "tick " << tick;
    }
}

TEST_F(Recording, AChangeOfViewStartsAFrameAndEventsCarryTheirView) {
    for (int i = 0; i < 10; ++i) Step();
    in.View.RotateX = 90;
    for (int i = 0; i < 3; ++i) Step();
    ReorgModel drawn = m;
    Apply(drawn, Requests{.NewInputWeights = true});
    m = drawn;
    recorder.WeightsDrawn(m, in.View);
    std::vector<Frame> frames = Taken();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].View, ViewSettings{});
    EXPECT_EQ(frames[0].Dots, std::vector<TickDots>(dots.begin(), dots.begin() + 10));
    EXPECT_FALSE(frames[0].NewWeights);
    EXPECT_EQ(frames[1].View.RotateX, 90);
    EXPECT_EQ(frames[1].Dots, std::vector<TickDots>(dots.begin() + 10, dots.end()));
    ASSERT_TRUE(frames[1].NewWeights);
    EXPECT_EQ(*frames[1].NewWeights, m.DrawnWeights);

    // A fresh start drops what the old run had not yet left.
    for (int i = 0; i < 4; ++i) Step();
    m = Start(6);
    recorder.Restarted(m, in.View);
    frames = Taken();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(frames[0].Restart);
    EXPECT_TRUE(frames[0].Dots.empty());
    EXPECT_EQ(*frames[0].NewWeights, m.DrawnWeights);
}

TEST_F(Recording, AFullFrameIsPostedAndTheNextGoesOn) {
    in.Pattern = RefPattern::CrossAxes;  // a cycle of 1798 ticks
    for (std::size_t i = 0; i < FrameRecorder::kMostDots + 7; ++i) ASSERT_FALSE(Step().CycleEnd);
    const std::vector<Frame> frames = Taken();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].Dots,
              std::vector<TickDots>(dots.begin(), dots.begin() + FrameRecorder::kMostDots));
    while (!Step().CycleEnd) {
    }
    const std::vector<Frame> rest = Taken();
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].Dots.size(), dots.size() - 1 - FrameRecorder::kMostDots);
}

}  // namespace
}  // namespace kelvane
