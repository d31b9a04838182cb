#include "host/services/store/form_values.h"

#include <gtest/gtest.h>

namespace services {
namespace {

TEST(FormValues, ASumSkipsEmptyItemsAndIsEmptyWithoutAny) {
    const ItemDefinition amount{.kind = ItemKind::Amount};
    const ItemDefinition sum{.kind = ItemKind::Amount, .formula = Formula::Sum, .operands = {1, 2, 3}};
    const FormDefinition form{.items = {{1, amount}, {2, amount}, {3, amount}, {4, sum}}};
    FormValues values(form, /*path=*/{});
    EXPECT_EQ(values.Get(4), std::nullopt);
    EXPECT_EQ(values.StateOf(4), ItemState::Editable);
    values.Set(1, 100.0);
    values.Set(3, -30.0);
    EXPECT_EQ(values.Get(4), Value(70.0));
}

}  // namespace
}  // namespace services
