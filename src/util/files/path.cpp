#include "util/files/path.h"

#include <algorithm>

#include "util/text/mbcs.h"

namespace {

constexpr std::string_view kSeparators = "\\/";
constexpr std::string_view kNetworkPrefix = "\\\\";

bool StartsWithSeparator(std::string_view path) { return !SpanIncludingMbcs(path, kSeparators).empty(); }

// Up to and including the last separator.
size_t DirectoryLength(std::string_view path) {
    return std::max(FindLastCharMbcs(path, '\\'), FindLastCharMbcs(path, '/')) + 1;
}

// Behind the first separator from the start on, or the end of the path.
size_t AfterSeparator(std::string_view path, size_t start) {
    return std::min(start + SpanExcludingMbcs(path.substr(start), kSeparators).size() + 1, path.size());
}

// Empty, or ending with a separator.
std::string AsDirectory(std::string_view path) {
    return std::string(path) + (DirectoryLength(path) == path.size() ? "" : "\\");
}

std::string Below(std::string_view directory, std::string_view path) {
    return AsDirectory(directory).append(path.substr(StartsWithSeparator(path) ? 1 : 0));
}

}  // namespace

void ISplitPath::Split(std::string_view path) {
    ISplitPath parts;
    parts.drive = path.substr(0, FindCharMbcs(path, ':') == 1 ? 2 : 0);
    path.remove_prefix(parts.drive.size());
    parts.directory = path.substr(0, DirectoryLength(path));
    path.remove_prefix(parts.directory.size());
    const int period = FindLastCharMbcs(path, '.');
    parts.fileName = period < 0 ? path : path.substr(0, period);
    parts.extension = path.substr(parts.fileName.size());

    if (parts.drive.empty() && parts.directory.starts_with(kNetworkPrefix)) {
        parts.server = SpanExcludingMbcs(parts.directory.substr(kNetworkPrefix.size()), kSeparators);
        if (!parts.server.empty()) parts.drive = std::string(kNetworkPrefix) + parts.server;
        parts.directory.erase(0, kNetworkPrefix.size() + parts.server.size());
    }
    *this = std::move(parts);
}

std::string GetPathRoot(std::string_view path) {
    const size_t first = AfterSeparator(path, 0);
    for (size_t at = first; at < path.size(); at = AfterSeparator(path, at)) {
        if (StartsWithSeparator(path.substr(at))) {
            const size_t share = AfterSeparator(path, at + 1);
            return std::string(path.substr(0, AfterSeparator(path, share)));
        }
    }
    return std::string(path.substr(0, first));
}

std::string GetFileNamePart(std::string_view path) {
    return std::string(path.substr(std::max<size_t>(DirectoryLength(path), FindLastCharMbcs(path, ':') + 1)));
}

std::string MakePath(std::string_view drive, std::string_view directory, std::string_view fileName,
                     std::string_view extension) {
    std::string path;
    if (drive.starts_with(kNetworkPrefix)) {
        path = AsDirectory(Below(drive, directory));
    } else {
        if (!drive.empty()) path = {drive.front(), ':'};
        path += AsDirectory(directory);
    }
    path += fileName;
    if (!extension.empty() && !extension.starts_with('.')) path += '.';
    return path.append(extension);
}

std::string JoinPath(std::string_view directory, std::string_view file) {
    const ISplitPath parts(file);
    return Below(directory, parts.directory + parts.FileNameWithExtension());
}
