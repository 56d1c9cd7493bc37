// Arbitrary bytes as a configuration file being imported: reading never crashes, a file of any
// other size than the record's is refused with its size, and a file that is read shows its
// values and is written back byte for byte.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/common/code_page.h"
#include "core/device/config_file.h"
#include "core/device/device_text.h"
#include "core/device/settings_values.h"
#include "fuzz_check.h"
#include "ram_file.h"

namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// What the settings window shows of an imported file.
void ShowValues(const joltscope::DeviceInfo& info) {
    using namespace joltscope;
    FUZZ_CHECK(!DeviceClockText(info.time).empty());
    FUZZ_CHECK(!FormatClock(info.time).empty());
    IsValidClock(info.time);
    FUZZ_CHECK(!TriggerValueText(info.triggerValue).empty());
    FUZZ_CHECK(!TriggerValueText(info.triggerLowerLimit).empty());
    for (const CodePage codePage : {CodePage::Windows1252, CodePage::Gbk}) {
        DecodeText(TextOf(info.deviceName), codePage);
        DecodeText(TextOf(info.transport.vehicleType), codePage);
        DecodeText(TextOf(info.transport.driverName), codePage);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const joltscope::fuzz::RamFile imported("imported.config");
    static const joltscope::fuzz::RamFile exported("exported.config");
    imported.Write(data, size);
    const joltscope::ConfigFileRead read = joltscope::ReadConfigFile(imported.Path());
    if (size != joltscope::kDeviceInfoSize) {
        FUZZ_CHECK(read.status == joltscope::ConfigFileRead::Status::WrongSize);
        FUZZ_CHECK(read.size == size);
        return 0;
    }
    FUZZ_CHECK(read.status == joltscope::ConfigFileRead::Status::Read);
    ShowValues(read.info);
    FUZZ_CHECK(!joltscope::WriteConfigFile(exported.Path(), read.info));
    const std::vector<std::uint8_t> written = ReadBytes(exported.Path());
    FUZZ_CHECK(std::equal(written.begin(), written.end(), data, data + size));
    return 0;
}
