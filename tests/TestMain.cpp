// The test program's entry point.

#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
#ifdef __SANITIZE_ADDRESS__
    // Look for leaks now, before anything is torn down at exit, so that a report names the tests' own memory alone.
    __lsan_do_leak_check();
#endif
    return status;
}
