// A personal-number file that cannot be read is told, never taken for "none registered", and kept until
// the user registers the number again.
#include <gmock/gmock.h>

#include "tests/support/replay_run.h"
#include "util/text/format.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kFile[] = "personal_number.bin";

struct Damage {
    const char* name;
    std::string (*apply)(std::string bytes);
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// What a reader could notice differs: a shorter file (100 bytes become 50), a file of the right
// length with one bit changed, and a text in place of the whole content.
const Damage kDamages[] = {
    {"CutShort", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"OneByteChanged",
     [](std::string bytes) {
         // Flips the lowest bit of the eighth byte from the end, 0x40 becoming 0x41, so the length
         // cannot give the damage away. The file must hold at least 8 bytes, or the unsigned index
         // wraps.
         bytes[bytes.size() - 8] ^= 0x01;
         return bytes;
     }},
    {"Garbage", [](std::string) { return std::string("not a number at all"); }},
};

class DamagedPersonalNumber : public testing::TestWithParam<Damage> {};

// Form 1 of edition 4 prints an individual's number; "186" opens the host's personal-number screen.
TEST_P(DamagedPersonalNumber, IsToldByNameStopsThePrintAndStaysUntilRegisteredAgain) {
    const TestCompany company;
    // This first run makes the file, which has to exist before its bytes can be read and damaged.
    company.Play(Format("filer individual\npersonal-number %s\nset 4062 4", kPersonalNumber));
    const std::string file = company.DataFolder() + "\\" + kFile;
    const std::string damaged = GetParam().apply(ReadBytes(file));
    WriteBytes(file, damaged);

    const Reports run = company.Play(R"(answer yes
        open 1
        status
        echo printing
        print damaged.pdf
        echo screen
        click 186
        read 103
        click 2)");
    // One matcher serves the status, the message box and the screen's control, so all three must
    // name the file.
    const auto tellsTheDamage = AllOf(HasSubstr("壊れて"), HasSubstr(kFile));
    EXPECT_THAT(run.Texts("status"), ElementsAre(tellsTheDamage));
    const Reports printing = run.After("printing");
    EXPECT_THAT(printing.Texts("message"), ElementsAre(tellsTheDamage));
    // The refused print must leave no trace: no field, no note and no usage record.
    EXPECT_THAT(printing.Texts("field"), IsEmpty());
    EXPECT_THAT(printing.Texts("note"), IsEmpty());
    EXPECT_THAT(printing.Texts("usage"), IsEmpty());
    EXPECT_THAT(run.After("screen").Texts("control"), ElementsAre(tellsTheDamage));
    EXPECT_THAT(run.Texts("message"), Each(Not(HasSubstr("登録されていません"))));
    // Neither the refused print nor the visit to the screen may have rewritten the file.
    EXPECT_EQ(ReadBytes(file), damaged);

    const Reports registered =
        company.Play(Format("answer yes\npersonal-number %s\nopen 1\nprint registered.pdf", kPersonalNumber));
    EXPECT_EQ(registered.Boxes(2602, 12), kPersonalNumber);
    EXPECT_THAT(registered.Texts("note"), ElementsAre(HasSubstr("個人番号の記載あり")));
    EXPECT_THAT(registered.Texts("message"), Not(Contains(HasSubstr("壊れて"))));
}

INSTANTIATE_TEST_SUITE_P(Host, DamagedPersonalNumber, testing::ValuesIn(kDamages),
                         testing::PrintToStringParamName());

}  // namespace
