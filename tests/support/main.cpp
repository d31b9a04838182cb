#include <gmock/gmock.h>

#include "base/win32.h"
#include "host/common/private_desktop.h"

int main(int argc, char** argv) {
    UsePrivateDesktop();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    CoUninitialize();
    return result;
}
