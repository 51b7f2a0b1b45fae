// Another program holding every port of the engine's event range, for the
// test that runs the port tests beside it (tests/support/held-event-ports-test).
// Prints "held" once the ports are out of the tests' reach, then holds them,
// and those that another program held meanwhile once it frees them, until it
// is stopped or its parent ends.

#include "heldeventports.h"

#include <cstdio>
#include <memory>
#include <vector>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

int main()
{
    // A test stopped at its time limit must not leave the ports held.
    const pid_t parent = ::getppid();
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
        return 1;
    std::vector<std::unique_ptr<HeldPort>> ports;
    QString error;
    const int elsewhere = takeEventPorts(ports, error);
    if (elsewhere < 0) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("held %d event ports, %d of them by another program\n", int(ports.size()) - elsewhere, elsewhere);
    std::fflush(stdout);
    // A port that another program frees is taken here at once.
    for (;;) {
        for (std::unique_ptr<HeldPort>& port : ports) {
            if (!port->held())
                port = std::make_unique<HeldPort>(port->number());
        }
        ::usleep(20 * 1000);
    }
}
