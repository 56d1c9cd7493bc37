// The colours of the acceleration channels, shared by the channel boxes and every chart.
#pragma once

#include <QColor>

#include "core/analysis/block_filter.h" // Channel

namespace joltscope {

inline QColor ChannelColour(Channel channel) {
    switch (channel) {
    case Channel::X:
        return Qt::red;
    case Channel::Y:
        return Qt::blue;
    case Channel::Z:
        return Qt::darkGreen; // (0, 128, 0): a pure green is hard to read on light panels
    }
    return Qt::black;
}

} // namespace joltscope
