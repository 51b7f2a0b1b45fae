#pragma once
// A second wizard's hold on a project directory, for the tests that need
// one in another process: a copy of the test program, started with
// kHoldVariable naming the folder, holds it until its standard input closes.

#include "app/projectdirectorylock.h"

#include <QString>

#include <cstdio>

// Set for the copy of a test program that holds a project directory as a
// second wizard would, until its standard input closes.
constexpr char kHoldVariable[] = "HOLLISK_TEST_HOLD_PROJECT_DIRECTORY";

// Prints "held" once the folder is held; 1 with the reason when it is not.
inline int holdUntilInputCloses(const QString& directory)
{
    ProjectDirectoryLock lock;
    if (!lock.hold(directory)) {
        std::fprintf(stderr, "%s\n", qPrintable(lock.errorString()));
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) { }
    return 0;
}
