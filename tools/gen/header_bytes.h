// The 256-byte header of a generated recording.
#pragma once

#include <array>
#include <cstdint>

#include "core/recordings/recording_format.h"
#include "gen/recording_options.h"

namespace joltscope::gen {

// Texts are encoded in the options' code page and cut to their field widths without
// splitting a character; the bytes the reader does not interpret stay zero.
std::array<std::uint8_t, kHeaderSize> BuildHeader(const RecordingOptions& options);

} // namespace joltscope::gen
