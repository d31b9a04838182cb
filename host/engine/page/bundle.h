// A print bundle (.rfb): the list of print formats, each a page definition drawn in one style.
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class PageStyle {
    Plain,
    Government,  // rules and fixed text in colour
    Preprinted,  // values only
};

struct BundleEntry {
    std::string keyword;
    std::string definition;  // the format's name, with ".rfd"
    PageStyle style;
    std::string pageFile;
};

// These throw PrintError.
std::vector<BundleEntry> ReadBundle(const std::string& path);
BundleEntry FindInBundle(const std::string& path, const std::string& definition);
// The bytes of a bundle or of a page definition.
std::string ReadPrintFile(const std::string& path);

}  // namespace engine
