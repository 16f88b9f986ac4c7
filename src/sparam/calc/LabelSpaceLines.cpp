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

// Many segments are walked on several threads, marking the one set of cells;
// the long ones are kept by each thread, joined in their order, then filed
// under their buckets by the threads, each over a band of bucket rows. The
// cells and the filed segments are those of adding every segment in turn.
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
    // Of each thread, its long segments. Nothing else is made per thread: on
    // a noisy chart a copy of the cells or of the filing for each would hold
    // tens of megabytes at once.
    std::vector<std::vector<LongSegment>> filed(static_cast<std::size_t>(threads));
    const std::size_t firstNew = long_.size();
    RunChunks(
        threads, threads,
        [&](int chunk) {
            std::vector<LongSegment>& longs = filed[static_cast<std::size_t>(chunk)];
            const std::size_t from = total * static_cast<std::size_t>(chunk) / threads;
            const std::size_t to = total * static_cast<std::size_t>(chunk + 1) / threads;
            // The line holding segment `from`, and the segment within it.
            std::size_t line = static_cast<std::size_t>(std::upper_bound(firsts.begin(), firsts.end(), from) - firsts.begin()) - 1;
            LongSegment s;
            for (std::size_t g = from; g < to; ++g) {
                while (g - firsts[line] + 1 >= lines[line].size()) ++line;
                const std::size_t i = g - firsts[line] + 1;
                if (!walk(lines[line][i - 1], lines[line][i], lineCells_.data(), s)) continue;
                longs.push_back(s);
                markSamples(s, lineCells_.data());
            }
        },
        [&] {
            std::size_t count = long_.size();
            for (const std::vector<LongSegment>& f : filed) count += f.size();
            long_.reserve(count);
            for (std::vector<LongSegment>& f : filed) {
                long_.insert(long_.end(), f.begin(), f.end());
                std::vector<LongSegment>().swap(f);
            }
        },
        [&](int chunk) {
            // Counted first, so that each bucket's list is made at its full
            // length at once (growing, the lists would hold a third more).
            const int rowFrom = lineBucketRows_ * chunk / threads, rowTo = lineBucketRows_ * (chunk + 1) / threads;
            const std::size_t first = static_cast<std::size_t>(rowFrom) * lineBucketColumns_;
            std::vector<std::size_t> buckets, counts(static_cast<std::size_t>(rowTo - rowFrom) * lineBucketColumns_);
            for (std::size_t index = firstNew; index < long_.size(); ++index) {
                bucketsOf(long_[index], buckets, rowFrom, rowTo);
                for (std::size_t bucket : buckets) ++counts[bucket - first];
            }
            for (std::size_t k = 0; k < counts.size(); ++k)
                if (counts[k]) lineBuckets_[first + k].reserve(lineBuckets_[first + k].size() + counts[k]);
            for (std::size_t index = firstNew; index < long_.size(); ++index) {
                bucketsOf(long_[index], buckets, rowFrom, rowTo);
                for (std::size_t bucket : buckets) fileUnder(bucket, static_cast<int>(index));
            }
        });
}

}  // namespace quobix::sparam
