/*
 * Runs the tests on a private desktop and in a single-threaded COM apartment, both of which a mere
 * listing of the tests skips.
 */
#include <gmock/gmock.h>

#include "base/win32.h"
#include "host/common/private_desktop.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    UsePrivateDesktop();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int result = RUN_ALL_TESTS();
    CoUninitialize();
    return result;
}
