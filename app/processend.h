#pragma once
// The process's last step. A thread may still be in a call of a file system
// that never answers (a share whose server took the request and then lost
// its network): no signal ends such a call, SIGKILL included, and the
// process stays until the server answers or goes. Its threads share one
// table of descriptors, so what is open as it exits would stay open as long:
// the folder the clean-up of Export/ was in (its disk could not be
// unmounted), a pipe from whoever started the program, and with the window
// ended otherwise than by its destructor (exit() in a library), the lock
// that holds the project directory.

class ProcessEnd
{
public:
    // Has every descriptor above the standard streams closed as the process
    // exits, after the objects made from here on are gone: exit() runs its
    // handlers in the reverse order of their registration, and static
    // objects are destroyed by such handlers, registered as each is made.
    // Call at the start of main, before the application object.
    static void closeDescriptorsAtExit();

private:
    static void closeDescriptorsLeft();
};
