#pragma once
// The cascade window's settings that its two small windows change: the
// largest stage count the grid lays out and the strength of the sensitivity
// shading. The cascade window owns them and starts them afresh at every load;
// it hands them to the small windows it opens. A small window can outlive the
// cascade window: it then changes nothing.
#include <QObject>

#include <cstdint>

namespace quobix::system {

class CascadeSettings : public QObject {
public:
    using QObject::QObject;

    void reset() {
        maxStages = 50;
        colourLevel = 0.4f;
    }

    std::int16_t maxStages = 50;  // largest stage count the grid lays out
    float colourLevel = 0.4f;     // strength of the sensitivity shading, 0..1
};

}  // namespace quobix::system
