#pragma once
// Shared by the plug-in tests: the stand-ins' event file, their mode, and
// whether a library is mapped into this process.

#include "plugins/DynamicLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class PluginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and counter keep parallel runs and successive tests apart.
        m_scratch = std::filesystem::temp_directory_path() /
                    ("hollisk_plugins_" + std::to_string(::getpid()) + "_" + std::to_string(++s_counter));
        std::filesystem::create_directories(m_scratch);
        // Without group or world write access, since the loader refuses such folders.
        std::filesystem::permissions(m_scratch, std::filesystem::perms(0755));
        m_events = (m_scratch / "events.txt").string();
        ::setenv("HOLLISK_STANDIN_PLUGIN_EVENTS", m_events.c_str(), 1);
        ::unsetenv("HOLLISK_STANDIN_PLUGIN_MODE");
        ::unsetenv("HOLLISK_STANDIN_PARSER_ERROR");
        Yve::DLL::SetPluginDirectory("");
    }

    void TearDown() override
    {
        Yve::DLL::SetPluginDirectory("");
        ::unsetenv("HOLLISK_STANDIN_PLUGIN_MODE");
        // A failed clean-up is ignored and throws nothing.
        std::error_code ignored;
        std::filesystem::remove_all(m_scratch, ignored);
    }

    static void setMode(const char* mode) { ::setenv("HOLLISK_STANDIN_PLUGIN_MODE", mode, 1); }

    std::vector<std::string> events() const
    {
        std::vector<std::string> lines;
        std::ifstream file(m_events);
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    void clearEvents() const { std::ofstream(m_events, std::ios::trunc); }

    // Whether a file of that name from the program's directory is mapped.
    static bool isMapped(const std::string& libraryFile)
    {
        // The slash makes the whole file name match, so "/libA.so" does not match a line ending in
        // "xlibA.so".
        const std::string wanted = "/" + libraryFile;
        std::ifstream maps("/proc/self/maps");
        for (std::string line; std::getline(maps, line);) {
            if (line.size() >= wanted.size() && line.compare(line.size() - wanted.size(), wanted.size(), wanted) == 0)
                return true;
        }
        return false;
    }

    std::filesystem::path m_scratch;
    std::string m_events;
    static inline int s_counter = 0;
};
