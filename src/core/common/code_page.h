// Text fields of recordings and of the recorder are bytes in an 8-bit code page.
// These helpers turn them into UTF-8 for display and back for sending.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace joltscope {

enum class CodePage {
    Windows1252, // English edition
    Gbk,         // Simplified-Chinese edition (code page 936)
};

// The iconv name of a code page, e.g. "GBK".
const char* CodePageName(CodePage codePage);

// Parses "GBK", "CP936", "CP1252", "WINDOWS-1252" (any case); false when unknown.
bool ParseCodePage(std::string_view name, CodePage& codePage);

// Decodes code-page bytes to UTF-8. A byte sequence the code page does not define
// becomes U+FFFD, so nothing is dropped silently.
std::string DecodeText(std::string_view bytes, CodePage codePage);

// Encodes UTF-8 text into at most maxBytes code-page bytes, never splitting a
// multi-byte character at the limit. Characters the code page lacks become '?'.
std::string EncodeText(std::string_view utf8, CodePage codePage, std::size_t maxBytes);

} // namespace joltscope
