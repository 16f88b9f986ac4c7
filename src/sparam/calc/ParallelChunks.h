#pragma once
// Runs two stages of work over n chunks on up to `threads` threads: the
// calling thread and threads of its own. Each thread takes the next chunk not
// yet taken, so a thread that runs slower (a busy core) takes fewer. Every
// chunk's first stage ends before `between` runs (once, on one of the
// threads), and `between` ends before any chunk's second stage starts. Where
// a thread cannot be started the others take its share, so the work is
// always done. None of the three may throw; they record their own failures.
#include <algorithm>
#include <atomic>
#include <barrier>
#include <thread>
#include <type_traits>
#include <vector>

namespace quobix::sparam {

template <class First, class Between, class Second>
void RunChunks(int n, int threads, First&& first, Between&& between, Second&& second) {
    struct Step {
        std::remove_reference_t<Between>* between;
        void operator()() noexcept { (*between)(); }
    };
    threads = std::clamp(threads, 1, std::max(1, n));
    std::atomic<int> nextFirst{0}, nextSecond{0};
    auto take = [n](std::atomic<int>& next, auto& stage) {
        for (int i = next.fetch_add(1, std::memory_order_relaxed); i < n; i = next.fetch_add(1, std::memory_order_relaxed))
            stage(i);
    };
    std::barrier<Step> barrier(threads, Step{&between});
    std::vector<std::thread> pool;
    int started = 1;
    try {
        pool.reserve(static_cast<std::size_t>(threads - 1));
        for (; started < threads; ++started)
            pool.emplace_back([&] {
                take(nextFirst, first);
                barrier.arrive_and_wait();
                take(nextSecond, second);
            });
    } catch (...) {
        // No more threads: those started and this one share the chunks.
    }
    for (int i = started; i < threads; ++i) barrier.arrive_and_drop();
    take(nextFirst, first);
    barrier.arrive_and_wait();
    take(nextSecond, second);
    for (std::thread& t : pool) t.join();
}

}  // namespace quobix::sparam
