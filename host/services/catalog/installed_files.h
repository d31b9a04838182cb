// The data files that the build installed beside the host, checked against the list of digests that the
// build wrote with them. A file that was cut short or changed by one bit may still read as a valid file, and
// would then give a form fewer items or a page a wrong field. A file that the list does not hold, such as one
// that the system or an older install left, stops nothing: the services read their files by the names that
// the build gave them, and only the forms on the list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace services {

// The files on the list in that folder of the data folder, not below it, and with that extension, by their
// names in the folder: L"10_3.items" for L"forms" and L".items". Names are compared as the system
// compares them, without case. Throws Failure naming the list when it
// cannot be read or is not as the build wrote it: cut short, a line lost, added or edited, a name outside
// the data folder, or no file at all. Its lines may end in CR LF, its first may begin with a byte-order
// mark, blank lines may follow its last, and its digests may be in upper case.
std::vector<std::wstring> InstalledFiles(const std::wstring& dataFolder, std::wstring_view folder,
                                         std::wstring_view extension);

// Throws Failure naming the list as InstalledFiles does, else the first file on it that is missing or differs
// from what the build installed.
void CheckInstalledFiles(const std::wstring& dataFolder);

}  // namespace services
