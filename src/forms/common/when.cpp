#include "forms/common/when.h"

#include "family/host_services.h"

bool When::Holds(int edition) const {
    const bool forCorporation = Holds(edition, /*corporation=*/true);
    // Asking the host costs more than all the rest, so it is asked only when the filer matters.
    if (forCorporation == Holds(edition, /*corporation=*/false)) return forCorporation;
    return forCorporation == IsCorporation();
}
