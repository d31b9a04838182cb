// The data files that the build installed beside the host, checked against the list of digests that the
// build wrote with them. A file that was cut short or changed by one bit may still read as a valid file, and
// would then give a form fewer items or a page a wrong field. A file that the build did not install, such as
// one that an older install left, is read by nobody: a form of its own could take another form's values.
#pragma once

#include <string>
#include <vector>

namespace services {

// The files on the list, by their names in the data folder, such as L"forms\\10_3.items". Throws Failure
// naming the list when it cannot be read or is not as the build wrote it: cut short, a line lost, added or
// edited. Its lines may end in CR LF and its digests be in upper case.
std::vector<std::wstring> InstalledFiles(const std::wstring& dataFolder);

// Throws Failure naming the list as InstalledFiles does, else the first file on it that is missing or differs
// from what the build installed, or a file in the folder that is not on it.
void CheckInstalledFiles(const std::wstring& dataFolder);

}  // namespace services
