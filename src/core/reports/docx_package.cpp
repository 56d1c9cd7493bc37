/*
 * Builds a .docx file as a zip archive of fixed XML parts, a caller's body and PNG pictures.
 * WriteDocxPackage wraps the body in the document's opening and closing XML, builds the document
 * relationships from the media list, and adds each part through AddPart. libzip holds only
 * pointers to those bytes until zip_close writes everything. On any failure the unique_ptr deleter
 * discards the archive, so zip_close runs only when every part was added. XmlEscaped is also used
 * by callers that build body XML.
 */
#include "core/reports/docx_package.h"

#include <zip.h>

#include <memory>

namespace joltscope {
namespace {

// Parts with the .rels, .xml and .png extensions are typed by extension; overrides give the main
// document part and the styles part their own types.
constexpr std::string_view kContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Default Extension="png" ContentType="image/png"/>
<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>
<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>
</Types>)";

// The package's root relationship, which points readers at word/document.xml.
constexpr std::string_view kPackageRelationships =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>
</Relationships>)";

// East-Asian text is set in 宋体 throughout, as the report's title is.
constexpr std::string_view kStyles =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:eastAsia="宋体"/><w:sz w:val="21"/><w:szCs w:val="21"/><w:lang w:val="en-US" w:eastAsia="zh-CN"/></w:rPr></w:rPrDefault>
<w:pPrDefault><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr></w:pPrDefault></w:docDefaults>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>
</w:styles>)";

constexpr std::string_view kDocumentStart =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><w:body>)";

// A4 with margins of 2 cm.
constexpr std::string_view kDocumentEnd =
    R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1134" w:right="1134" w:bottom="1134" w:left="1134" w:header="709" w:footer="709" w:gutter="0"/></w:sectPr></w:body></w:document>)";

// The relationships of word/document.xml: the styles part under a fixed id, then one image
// relationship per picture. Targets are relative to word/, so "media/waves.png" names the part
// that WriteDocxPackage adds as "word/media/waves.png". Ids and file names are escaped because
// they sit in attribute values.
std::string DocumentRelationships(const std::vector<DocxMedia>& media) {
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rIdStyles" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
)";
    for (const DocxMedia& picture : media) {
        xml +=
            R"(<Relationship Id=")" + XmlEscaped(picture.relationshipId) +
            R"(" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/)" +
            XmlEscaped(picture.fileName) + "\"/>\n";
    }
    return xml + "</Relationships>";
}

// zip_discard frees the archive without writing it, which is what every early return needs.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// Adds one part; libzip reads `bytes` only when the archive is closed, so they must outlive it.
bool AddPart(zip_t* archive, const std::string& name, std::string_view bytes) {
    // With freep 0, libzip neither copies nor frees the buffer.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (source == nullptr) {
        return false;
    }
    // When zip_file_add fails, the archive has not taken the source, so it is freed here.
    // ZIP_FL_OVERWRITE replaces a part of the same name instead of failing.
    if (zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
        zip_source_free(source);
        return false;
    }
    return true;
}

} // namespace

// Escapes the five XML-special characters and drops the control bytes XML 1.0 forbids, so
// "a<b\r\n" becomes "a&lt;b\n". The unsigned cast lets bytes of 0x80 and above pass through, so
// UTF-8 text stays intact.
std::string XmlEscaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            // Control characters are not allowed in XML 1.0; tabs and line feeds are.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') {
                escaped += c;
            }
        }
    }
    return escaped;
}

std::string WriteDocxPackage(const std::filesystem::path& target, std::string_view bodyXml,
                             const std::vector<DocxMedia>& media) {
    // libzip writes the archive to a temporary file beside the target at zip_close and renames
    // it into place only when every part was written.
    int openError = 0;
    // ZIP_TRUNCATE empties an existing archive at the target, so no old parts survive. When
    // zip_open returns null, openError holds the libzip code.
    Archive archive(zip_open(target.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &openError));
    if (archive == nullptr) {
        zip_error_t error;
        // Turns the numeric open error into libzip's message text.
        zip_error_init_with_code(&error, openError);
        std::string message = zip_error_strerror(&error);
        zip_error_fini(&error);
        return message;
    }
    // document and relationships are locals that live until the return, past zip_close, as AddPart
    // requires.
    const std::string document =
        std::string(kDocumentStart) + std::string(bodyXml) + std::string(kDocumentEnd);
    const std::string relationships = DocumentRelationships(media);
    bool added = AddPart(archive.get(), "[Content_Types].xml", kContentTypes) &&
                 AddPart(archive.get(), "_rels/.rels", kPackageRelationships) &&
                 AddPart(archive.get(), "word/document.xml", document) &&
                 AddPart(archive.get(), "word/styles.xml", kStyles) &&
                 AddPart(archive.get(), "word/_rels/document.xml.rels", relationships);
    // Once a part fails, && skips every remaining AddPart call, and the message is read from the
    // archive's last error.
    for (const DocxMedia& picture : media) {
        added = added &&
                AddPart(archive.get(), "word/media/" + picture.fileName,
                        std::string_view(reinterpret_cast<const char*>(picture.pngBytes.data()),
                                         picture.pngBytes.size()));
    }
    if (!added) {
        return zip_strerror(archive.get());
    }
    if (zip_close(archive.get()) != 0) {
        return zip_strerror(archive.get()); // the deleter discards it
    }
    // release stops the deleter from calling zip_discard on an archive that zip_close has already
    // freed.
    archive.release(); // closed and freed by zip_close
    return {};
}

} // namespace joltscope
