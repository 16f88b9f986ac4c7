// The two-stage chunk runner: every chunk's stages run exactly once, in
// order, whatever the counts of chunks and threads.
#include "sparam/calc/ParallelChunks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

using namespace quobix::sparam;

// Each case runs the same checks; the counts cover one thread, more threads than chunks (1 with 8,
// 3 with 40), equal counts (7 with 7) and more chunks than threads (64 with 3).
TEST(ParallelChunks, EveryChunkRunsBothStagesOnceWithTheStepBetween) {
    struct Case { int chunks, threads; };
    const Case cases[] = {{1, 1}, {1, 8}, {5, 1}, {5, 2}, {7, 7}, {64, 3}, {3, 40}};
    for (const Case& c : cases) {
        std::vector<std::atomic<int>> first(static_cast<std::size_t>(c.chunks)), second(static_cast<std::size_t>(c.chunks));
        // The stages may run on several threads, so the counters are atomic. firstAfterStep counts
        // first stages that saw the step already taken, and secondBeforeStep counts second stages
        // that ran before it. Both must stay 0.
        std::atomic<int> firstDone{0}, steps{0}, secondBeforeStep{0}, firstAfterStep{0};
        RunChunks(
            c.chunks, c.threads,
            [&](int i) {
                if (steps.load() != 0) ++firstAfterStep;
                ++first[static_cast<std::size_t>(i)];
                ++firstDone;
            },
            [&]() noexcept {
                // Every first stage has ended when the step runs.
                EXPECT_EQ(firstDone.load(), c.chunks);
                ++steps;
            },
            [&](int i) {
                if (steps.load() == 0) ++secondBeforeStep;
                ++second[static_cast<std::size_t>(i)];
            });
        // The step must run exactly once per call, whatever the counts.
        EXPECT_EQ(steps.load(), 1) << c.chunks << " chunks, " << c.threads << " threads";
        EXPECT_EQ(firstAfterStep.load(), 0);
        EXPECT_EQ(secondBeforeStep.load(), 0);
        for (int i = 0; i < c.chunks; ++i) {
            EXPECT_EQ(first[static_cast<std::size_t>(i)].load(), 1) << "chunk " << i;
            EXPECT_EQ(second[static_cast<std::size_t>(i)].load(), 1) << "chunk " << i;
        }
    }
}
