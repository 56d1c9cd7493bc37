// The colours of the acceleration channels, shared by the channel boxes and every chart.
#pragma once

#include <QColor>

namespace joltscope {

enum class Channel { X, Y, Z };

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
