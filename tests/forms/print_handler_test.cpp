// The print handler of a form tells from the texts that its boxes were given whether a page carried the
// personal number.
#include <gtest/gtest.h>

#include "forms/common/print/form_print_handler.h"
#include "suite/company_services.h"
#include "tests/support/fake_print_book.h"
#include "tests/support/stand_in.h"

namespace {

enum : int { kName = 100, kPersonalBoxes = 10300 };
enum : int { kNameField = 2010, kPersonalField = 2662 };

constexpr PrintRun kFields[] = {{.field = kNameField, .item = kName},
                                {.field = kPersonalField, .item = kPersonalBoxes, .count = 12}};
constexpr NumberBoxes kBoxes[] = {{kPersonalBoxes, NumberSource::Personal}};
constexpr IID kPrintBookIid = Guid("{00000000-0000-0000-0000-000000000002}");

constexpr TodokedeFormInfo kForm = {
    .number = "0",
    .printBookIid = kPrintBookIid,
    .print = {.fields = kFields, .boxes = kBoxes},
};

// The engine hands every field the buffer that the last one filled, as an engine may.
TEST(FormPrintHandler, TellsTheNumberOnlyFromWhatItsBoxesWereGiven) {
    const struct {
        const char* name;
        Variant box;
        bool carried;
    } kCases[] = {
        {"no text", Variant(), false},
        {"a blank", Variant(" "), false},
        {"a digit", Variant("1"), true},
    };
    for (const auto& [name, box, carried] : kCases) {
        SCOPED_TRACE(name);
        const auto book = MakeCom<FakePrintBook>(kPrintBookIid);
        book->values = {{kName, Variant("東京都")}, {kPersonalBoxes, box}};
        const StandIn standIns[] = {{kTodokedeAddInClass, book.Get()}, {kDataSetLocatorClass, nullptr}};
        const auto handler = MakeCom<CTodokedeNPrintHandler>(kForm);
        PrintSettings settings{};
        handler->SetPrintSettings(&settings);
        ASSERT_TRUE(handler->Initialize());

        char buffer[kFieldTextCapacity] = "";
        for (const int field : {kNameField, kPersonalField})
            EXPECT_TRUE(handler->GetProvider()->GetFieldText(field, buffer, 0, 0, 0));
        EXPECT_TRUE(handler->PlacedPersonalNumber());
        EXPECT_EQ(handler->CarriedPersonalNumber(), carried);
        handler->Terminate();
    }
}

}  // namespace
