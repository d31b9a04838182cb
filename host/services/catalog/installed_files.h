// The data files that the build installed beside the host, checked against the digests that the build
// wrote with them. A file that was cut short or changed by one bit may still read as a valid file, and
// would then give a form fewer items or a page a wrong field.
#pragma once

#include <string>

namespace services {

// Throws Failure naming the first file of the folder that is missing or differs from what the build
// installed, or the list of digests itself.
void CheckInstalledFiles(const std::wstring& dataFolder);

}  // namespace services
