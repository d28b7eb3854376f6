// GoogleTest, less its death tests: on Windows they do not compile without its thread support, and that needs the
// std::mutex which the win32 thread model lacks.

#include <gtest/gtest.h>

#undef GTEST_HAS_DEATH_TEST
#include <src/gtest-all.cc>
