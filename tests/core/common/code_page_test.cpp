/*
 * Checks that DecodeText turns GBK and Windows-1252 bytes into UTF-8, with undefined or cut-off
 * bytes marked. EncodeText must cut to a byte width without splitting a character and write "?"
 * for one the page lacks. ParseCodePage must accept the listed names.
 */
#include <gtest/gtest.h>

#include "core/common/code_page.h"

namespace joltscope {
namespace {

TEST(CodePage, DecodesBothEditionsTextsToUtf8) {
    EXPECT_EQ(DecodeText("\xB2\xA3\xC1\xA7", CodePage::Gbk), "玻璃");
    EXPECT_EQ(DecodeText("Caf\xE9", CodePage::Windows1252), "Café");
    EXPECT_EQ(DecodeText("plain", CodePage::Gbk), "plain");
}

TEST(CodePage, MarksUndefinedBytesInsteadOfDroppingThem) {
    EXPECT_EQ(DecodeText("a\x81z", CodePage::Windows1252), "a\xEF\xBF\xBDz");
    EXPECT_EQ(DecodeText("ab\xB2", CodePage::Gbk), "ab\xEF\xBF\xBD")
        << "half a character at the end";
}

TEST(CodePage, EncodingNeverSplitsACharacterAtTheFieldWidth) {
    EXPECT_EQ(EncodeText("玻璃", CodePage::Gbk, 4), "\xB2\xA3\xC1\xA7");
    // A width of 3 holds only the first two-byte character; the second would need bytes 3 and 4,
    // so it is dropped whole.
    EXPECT_EQ(EncodeText("玻璃", CodePage::Gbk, 3), "\xB2\xA3");
    EXPECT_EQ(EncodeText("Café", CodePage::Windows1252, 20), "Caf\xE9");
    EXPECT_EQ(EncodeText("玻", CodePage::Windows1252, 20), "?");
}

TEST(CodePage, ParsesCodePageNames) {
    CodePage codePage = CodePage::Windows1252;
    EXPECT_TRUE(ParseCodePage("cp936", codePage));
    EXPECT_EQ(codePage, CodePage::Gbk);
    EXPECT_TRUE(ParseCodePage("Windows-1252", codePage));
    EXPECT_EQ(codePage, CodePage::Windows1252);
    EXPECT_FALSE(ParseCodePage("latin9", codePage));
}

} // namespace
} // namespace joltscope
