// LabelSpace::addLines: the lines of a chart added all at once, on several
// threads (see LabelSpace.h).
#include "sparam/calc/LabelSpace.h"

#include "sparam/calc/ParallelChunks.h"

#include <algorithm>
#include <thread>

namespace quobix::sparam {

namespace {

constexpr std::size_t kParallelSegments = 20000;  // fewer segments are walked on one thread

}  // namespace

// Many segments are walked on several threads, each into cells of its own,
// joined afterwards; the long ones are filed in their order. The cells and
// the filed segments are those of adding every segment in turn.
void LabelSpace::addLines(const std::vector<TraceLine>& lines) {
    std::vector<std::size_t> firsts;  // of each line, the number of segments before it
    std::size_t total = 0;
    for (const TraceLine& line : lines) {
        firsts.push_back(total);
        total += line.size() > 1 ? line.size() - 1 : 0;
    }
    const int threads = total < kParallelSegments ? 1 : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    if (threads == 1) {
        for (const TraceLine& line : lines) addLine(line);
        return;
    }
    sumsReady_ = false;
    const std::size_t cellCount = lineCells_.size(), bucketCount = lineBuckets_.size();
    // Of each thread: its cells, its long segments, and for each bucket
    // those of them filed under it (numbered within the thread's own).
    std::vector<std::vector<std::uint8_t>> cells(static_cast<std::size_t>(threads));
    std::vector<std::vector<LongSegment>> filed(static_cast<std::size_t>(threads));
    std::vector<std::vector<std::vector<int>>> filedUnder(static_cast<std::size_t>(threads));
    std::vector<int> firstFiled(static_cast<std::size_t>(threads), 0);
    RunChunks(
        threads, threads,
        [&](int chunk) {
            std::vector<std::uint8_t>& own = cells[static_cast<std::size_t>(chunk)];
            own.assign(cellCount, 0);
            std::vector<LongSegment>& longs = filed[static_cast<std::size_t>(chunk)];
            std::vector<std::vector<int>>& under = filedUnder[static_cast<std::size_t>(chunk)];
            under.resize(bucketCount);
            const std::size_t from = total * static_cast<std::size_t>(chunk) / threads;
            const std::size_t to = total * static_cast<std::size_t>(chunk + 1) / threads;
            // The line holding segment `from`, and the segment within it.
            std::size_t line = static_cast<std::size_t>(std::upper_bound(firsts.begin(), firsts.end(), from) - firsts.begin()) - 1;
            LongSegment s;
            std::vector<std::size_t> buckets;
            for (std::size_t g = from; g < to; ++g) {
                while (g - firsts[line] + 1 >= lines[line].size()) ++line;
                const std::size_t i = g - firsts[line] + 1;
                if (!walk(lines[line][i - 1], lines[line][i], own.data(), s)) continue;
                const int index = static_cast<int>(longs.size());
                longs.push_back(s);
                markSamples(s, own.data());
                bucketsOf(s, buckets);
                for (std::size_t bucket : buckets) under[bucket].push_back(index);
            }
        },
        [&] {
            for (std::size_t t = 0; t < filed.size(); ++t) {
                firstFiled[t] = static_cast<int>(long_.size());
                long_.insert(long_.end(), filed[t].begin(), filed[t].end());
            }
        },
        [&](int chunk) {
            // Each thread joins a band of the cells from every thread's own,
            // and files a band of the buckets in the segments' order.
            const std::size_t from = cellCount * static_cast<std::size_t>(chunk) / threads;
            const std::size_t to = cellCount * static_cast<std::size_t>(chunk + 1) / threads;
            for (const std::vector<std::uint8_t>& own : cells)
                for (std::size_t i = from; i < to; ++i) lineCells_[i] |= own[i];
            for (std::size_t bucket = bucketCount * static_cast<std::size_t>(chunk) / threads;
                 bucket < bucketCount * static_cast<std::size_t>(chunk + 1) / threads; ++bucket)
                for (std::size_t t = 0; t < filedUnder.size(); ++t)
                    for (int index : filedUnder[t][bucket]) fileUnder(bucket, firstFiled[t] + index);
        });
}

}  // namespace quobix::sparam
