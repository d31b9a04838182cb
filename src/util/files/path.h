// Taking paths apart and putting them together, without asking the file system.
#pragma once

#include <string>
#include <string_view>

// The parts of a path. The drive of a network path is \\server, and its share begins the directory.
struct ISplitPath {
    ISplitPath() = default;
    explicit ISplitPath(std::string_view path) { Split(path); }

    void Split(std::string_view path);
    std::string Folder() const { return drive + directory; }
    std::string FileNameWithExtension() const { return fileName + extension; }

    std::string drive;
    std::string server;
    std::string directory;  // with its closing separator
    std::string fileName;
    std::string extension;  // with its period
};

// C:\ or \\server\share\ of a full path.
std::string GetPathRoot(std::string_view path);
// What follows the last separator or colon.
std::string GetFileNamePart(std::string_view path);

// Adds the colon, backslash and period that the parts lack.
std::string MakePath(std::string_view drive, std::string_view directory, std::string_view fileName,
                     std::string_view extension = {});
// The file's own drive and leading separator are dropped.
std::string JoinPath(std::string_view directory, std::string_view file);
