// Writes a word-processor document (.docx, WordprocessingML in a zip package): the package's
// fixed parts, a document body and the pictures it embeds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace joltscope {

struct DocxMedia {
    std::string relationshipId; // how the body refers to it, e.g. "rIdWaves"
    std::string fileName;       // under word/media/, e.g. "waves.png"
    std::vector<std::uint8_t> pngBytes;
};

// Text made safe for XML character data and attribute values.
std::string XmlEscaped(std::string_view text);

// Writes the package with `bodyXml` (the children of <w:body>, in the w, r, wp, a and pic
// namespaces) and its pictures. The archive is written aside and renamed over `target` only
// when complete, so a failure leaves an existing file as it was. Returns an empty string on
// success, else what went wrong.
std::string WriteDocxPackage(const std::filesystem::path& target, std::string_view bodyXml,
                             const std::vector<DocxMedia>& media);

} // namespace joltscope
