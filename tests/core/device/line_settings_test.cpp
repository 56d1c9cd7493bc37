/*
 * Tests ApplyLineSettings, which maps numeric parity, data-bit and stop-bit codes onto termios
 * flags for a raw line. On an unknown code it returns false without touching the structure.
 */
#include "core/device/line_settings.h"

#include <gtest/gtest.h>

namespace joltscope {
namespace {

TEST(LineSettingsTest, MapsParityDataAndStopBitCodesToTheLineFlags) {
    struct Case {
        LineSettings settings;
        tcflag_t flags;
    };
    const tcflag_t kMask = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB;
    // Parity codes: 0 none, 1 odd, 2 even, 3 mark (CMSPAR with PARODD), 4 space (CMSPAR alone).
    // Stop code 2 sets CSTOPB, and so does code 1 with 5 data bits.
    const Case cases[] = {
        {{115200, 0, 8, 0}, CS8},
        {{115200, 1, 8, 0}, CS8 | PARENB | PARODD},
        {{115200, 2, 7, 0}, CS7 | PARENB},
        {{115200, 3, 8, 0}, CS8 | PARENB | CMSPAR | PARODD},
        {{115200, 4, 6, 0}, CS6 | PARENB | CMSPAR},
        {{115200, 0, 5, 1}, CS5 | CSTOPB},
        {{115200, 0, 8, 2}, CS8 | CSTOPB},
    };
    for (const Case& c : cases) {
        termios t{};
        // Stale hardware flow control and parity must be cleared, not merged into the new flags.
        t.c_cflag = CRTSCTS | PARENB; // leftovers of another program must go
        ASSERT_TRUE(ApplyLineSettings(t, c.settings));
        EXPECT_EQ(t.c_cflag & (kMask | CRTSCTS), c.flags)
            << c.settings.parity << " " << c.settings.dataBits << " " << c.settings.stopBits;
        // The line ignores modem control, can receive, and has no software flow control or CR
        // translation on input and no output processing.
        EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), tcflag_t(CLOCAL | CREAD));
        EXPECT_EQ(t.c_iflag & (IXON | IXOFF | ICRNL), 0U);
        EXPECT_EQ(t.c_oflag & OPOST, 0U);
        EXPECT_EQ(cfgetispeed(&t), B115200);
    }
}

TEST(LineSettingsTest, LeavesTheSettingsAloneWhenACodeIsUnknown) {
    termios t{};
    t.c_cflag = CS7;
    EXPECT_FALSE(ApplyLineSettings(t, {115200, 0, 8, 1})); // 1.5 stop bits need 5 data bits
    EXPECT_FALSE(ApplyLineSettings(t, {110, 0, 8, 0}));
    EXPECT_FALSE(ApplyLineSettings(t, {115200, -1, 8, 0}));
    EXPECT_FALSE(ApplyLineSettings(t, {115200, 0, 4, 0}));
    // The failed calls left even the data-bit size as it was.
    EXPECT_EQ(t.c_cflag, tcflag_t(CS7));
}

} // namespace
} // namespace joltscope
