#include "print/handler/provider_base.h"

#include "base/guard.h"
#include "print/handler/print_handler_base.h"

template <class Operation, class... Arguments>
auto ProviderBase::Forward(Operation operation, Arguments... arguments) {
    using Result = decltype((handler_->*operation)(arguments...));
    return Guard([&] { return handler_ ? (handler_->*operation)(arguments...) : Result(); });
}

void ProviderBase::SetHandlerExtraValue(int value) { Forward(&CPrintHandlerBase::SetExtraValue, value); }

int ProviderBase::BeginDocument() { return Forward(&CPrintHandlerBase::BeginDocument); }

void ProviderBase::ProviderCall5() { Forward(&CPrintHandlerBase::OnProviderCall5); }

int ProviderBase::ProviderCall6(int a1, int, int) {
    Forward(&CPrintHandlerBase::OnProviderCall6, a1);
    return 1;
}

int ProviderBase::ProviderCall8() { return Forward(&CPrintHandlerBase::OnProviderCall8) == 1; }

int ProviderBase::ProviderCall13(int, int) { return Forward(&CPrintHandlerBase::OnProviderCall13) == 1; }

int ProviderBase::ProviderCall14(int a1, int, int) {
    return Forward(&CPrintHandlerBase::OnProviderCall14, a1);
}

int ProviderBase::GetFieldText(int fieldId, char* text, int, int, int) {
    return text && Forward(&CPrintHandlerBase::GetPrintFieldText, fieldId, text);
}

int ProviderBase::GetFieldTextEx(int fieldId, char* text, int a3, int a4, int a5, int) {
    return GetFieldText(fieldId, text, a3, a4, a5);
}

void ProviderBase::ProviderCall17(int a1, int a2, int a3) {
    Forward(&CPrintHandlerBase::OnProviderCall17, a1, a2, a3);
}

int ProviderBase::ProviderCall21(int a1, int, int a3, int) {
    return Forward(&CPrintHandlerBase::OnProviderCall21, a1, a3);
}

int ProviderBase::ProviderCall22(int a1, int, int a3, int) {
    return Forward(&CPrintHandlerBase::OnProviderCall22, a1, a3);
}

int ProviderBase::ProviderCall23(int a1, int, int a3, int, int) {
    return Forward(&CPrintHandlerBase::OnProviderCall23, a1, a3);
}

int ProviderBase::ProviderCall24(int, int, int, int) { return Forward(&CPrintHandlerBase::OnProviderCall24); }

int ProviderBase::GetElementVariant(int elementId, int, int a3, int) {
    return Forward(&CPrintHandlerBase::GetElementVariant, elementId, a3);
}

int ProviderBase::SelectLayout(int a1) { return Forward(&CPrintHandlerBase::SelectPrintLayout, a1); }
