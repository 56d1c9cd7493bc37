// The simulated recorder's command line.
#pragma once

#include <chrono>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "core/device/device_records.h"
#include "sim/faults.h"

namespace joltscope::sim {

extern const char* const kUsage;

struct SimOptions {
    std::filesystem::path link;
    DeviceInfo values;
    std::chrono::local_seconds clockStart;
    Faults faults;
    bool verbose = false;
    bool help = false;
};

// Fills options from the arguments after the program name; false with a message in error
// when an argument is wrong.
bool ParseSimOptions(std::span<const std::string_view> args, SimOptions& options,
                     std::string& error);

} // namespace joltscope::sim
