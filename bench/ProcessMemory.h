#pragma once
// The process's resident memory as Linux reports it, for the benchmarks that
// measure what a window or a display holds.
#include <fstream>
#include <string>

// A field of /proc/self/status ("VmRSS", "VmHWM") in MB (of 1,048,576
// bytes), 0 where it cannot be read.
inline double statusMb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string want = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.compare(0, want.size(), want) == 0) return std::stod(line.substr(want.size())) / 1024.0;
    return 0;
}

// Starts the peak resident memory afresh at the current one; false where
// the kernel does not allow it.
inline bool resetPeak() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    out.flush();
    return static_cast<bool>(out);
}
