// The version queries of version_queries.txt, read once: which editions of a form are on offer.
#pragma once

namespace services {

// 0 for an unknown query.
int VersionCase(int query);
// Holds for this process only.
void SetVersionCase(int query, int versionCase);

// The code list of the editions that the query's case offers, oldest first; 0 for an unknown query.
int EditionListOf(int query);

}  // namespace services
