// The test program's entry point.

#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
#ifdef __SANITIZE_ADDRESS__
    // Look for leaks now, while the graphics driver's threads are idle: at exit the driver ends them as the leak
    // checker stops every thread to look, and the two can collide and fail a test that passed.
    __lsan_do_leak_check();
#endif
    return status;
}
