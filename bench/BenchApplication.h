#pragma once
// The Qt application of a benchmark that shows windows: made on first use,
// with the heap set up as the program sets it (core/FreedMemory.h),
// on the offscreen platform unless QT_QPA_PLATFORM names another, and kept to
// the end of the process (its devices outlive the platform's static objects,
// which would go first and leave it crashing at exit).
#include "core/FreedMemory.h"

#include <QApplication>

#include <algorithm>
#include <vector>

inline void startApplication(const char* programName) {
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(programName), nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static const bool heapSet = (quobix::KeepFreedMemoryForReuse(), true);
    (void)heapSet;
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

// The middle of the times taken (the machine's other work comes and goes).
inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
