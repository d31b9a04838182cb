// A page as a picture for the screen.
#pragma once

#include <vector>

#include "host/engine/page/page.h"

namespace engine {

// Small type cannot be read when it is drawn straight into screen pixels, so the page is drawn larger
// and averaged down.
class PageImage {
public:
    // Throws when there is no room for the picture.
    PageImage(const Page& page, double pixelsPerMm);

    void Draw(HDC dc, POINT corner) const;

private:
    SIZE size_;
    std::vector<RGBQUAD> pixels_;  // from the top row down
};

}  // namespace engine
