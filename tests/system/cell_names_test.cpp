// A print stop names a cell so that the user finds it among the cells of its caption.
#include <gmock/gmock.h>

#include "base/bstr.h"

#include "host/services/store/store_file.h"
#include "tests/support/replay_run.h"
#include "util/text/format.h"

namespace {

using testing::HasSubstr;
using testing::SizeIs;

// A caption that covers several cells names the one cell by its part even when it is the only one named; a
// caption of one cell names it alone.
TEST(CellNames, ACellOfACaptionThatCoversSeveralIsNamedWithItsPartWhenNamedAlone) {
    const struct {
        const char* form;
        int item;
        const char* named;
    } kCases[] = {
        {"10_3", 8406, "欄「納税地」の2番目：A［タブ］B"},  // the second part of the postal code
        {"10_3", 8408, "欄「納税地」の4番目：A［タブ］B"},  // the second line
        {"10_3", 8422, "欄「設立年月日」の月：A［タブ］B"},
        {"10_3", 8428, "欄「事業内容」：A［タブ］B"},
    };
    for (const auto& [form, item, named] : kCases) {
        SCOPED_TRACE(named);
        const TestCompany company;
        company.Play("echo made");
        services::SaveValues(ToWide(company.DataFolder() + "\\form_" + form + ".dat"), {{item, "A\tB"}});
        const auto messages =
            company.Play(Format("answer yes\nopen %s\nprint page.pdf", form)).Texts("message");
        ASSERT_THAT(messages, SizeIs(1));
        EXPECT_THAT(messages.front(), HasSubstr(named)) << messages.front();
    }
}

}  // namespace
