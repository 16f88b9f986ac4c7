#pragma once
// Google Benchmark's CSV output takes its columns from the first run it
// reports and ends the program at a later run that brings a counter of
// another name ("All counters must be present in each run"). So every run of
// a program reports the same counters: the program names them all once, and
// each run, as it ends, gives the ones it did not measure the value NaN
// ("nan" in the console and CSV output, NaN in JSON): not measured in this
// run. Whatever a filter picks first, every output format then holds.
//
//   const std::vector<std::string> kCounters = {"cells", "columns"};
//   ...
//   const SameCounters counters(state, kCounters);  // first line of a run
#include <benchmark/benchmark.h>

#include <limits>
#include <string>
#include <vector>

class SameCounters {
public:
    SameCounters(benchmark::State& state, const std::vector<std::string>& names) : state_(state), names_(names) {}
    SameCounters(const SameCounters&) = delete;
    SameCounters& operator=(const SameCounters&) = delete;
    ~SameCounters() {
        for (const std::string& name : names_)
            if (state_.counters.find(name) == state_.counters.end())
                state_.counters[name] = std::numeric_limits<double>::quiet_NaN();
    }

private:
    benchmark::State& state_;
    const std::vector<std::string>& names_;  // the program's list, which outlives every run
};
