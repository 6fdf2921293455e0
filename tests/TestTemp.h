#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

// A path in the temporary folder that belongs to the running test alone: its suite, its name and the
// process id, so that tests run in parallel (ctest -j, or several build folders at once) never share
// a file or a folder.
inline std::filesystem::path TestTempPath(const std::string& stem) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = stem + "-" +
                       (info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "") +
                       "-" + std::to_string(::getpid());
    // Parameterised tests have '/' in their names.
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    return std::filesystem::temp_directory_path() / name;
}
