// Arbitrary text as the kernel's mount table: parsing never crashes, keeps at most one entry
// per line, and decoding escapes never lengthens a field.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/recordings/mount_table.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto entries = joltscope::ParseMountInfo(text);
    FUZZ_CHECK(entries.size() <=
               static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    for (const joltscope::MountEntry& entry : entries) {
        FUZZ_CHECK(entry.mountPoint.native().size() <= size);
        FUZZ_CHECK(entry.fsType.size() <= size);
    }
    FUZZ_CHECK(joltscope::DecodeMountInfoField(text).size() <= size);
    return 0;
}
