#include "base/handles.h"
#include "host/engine/page/definition.h"
#include "host/layout/placement.h"
#include "tests/engine/fake_add_in.h"

namespace {

TEST(PageDefinitions, FitTheirPaperInEveryTemplate) {
    constexpr double kFormWidth = 180;  // as the template file says
    constexpr double kGreatestHeight = 274;
    WIN32_FIND_DATAA found;
    const UniqueOf<HANDLE, FindClose> search(
        FindFirstFileA((PrintFolder() + "\\Todokede*.rfd").c_str(), &found));
    ASSERT_NE(search.get(), INVALID_HANDLE_VALUE);
    do {
        const layout::Sheet sheet = engine::ReadDefinition(PrintFolder(), found.cFileName);
        for (const int id : {0, 2504, 2505, 2506, 2507, 2508, 2509, 2510}) {
            const layout::Rect bounds = layout::Place(sheet, {.templateId = id}).bounds;
            EXPECT_EQ(bounds.right, kFormWidth) << found.cFileName;
            EXPECT_LE(bounds.bottom, kGreatestHeight) << found.cFileName << " in template " << id;
        }
    } while (FindNextFileA(search.get(), &found));
}

}  // namespace
