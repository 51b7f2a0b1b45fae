#include "pages/cleanup/foldermovewatch.h"

#include <QByteArray>

#include <algorithm>
#include <cerrno>

#include <sys/inotify.h>
#include <unistd.h>

FolderMoveWatch::~FolderMoveWatch()
{
    close();
}

int FolderMoveWatch::watch(int folder)
{
    if (m_inotify < 0)
        m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotify < 0)
        return -1;
    // inotify takes a path: the descriptor's own, which leads to the folder
    // it is open on wherever that is now.
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(folder);
    const int watch = ::inotify_add_watch(m_inotify, path.constData(), IN_MOVE_SELF | IN_DELETE_SELF | IN_ONLYDIR);
    if (watch >= 0)
        m_watches.push_back(watch);
    return watch;
}

void FolderMoveWatch::unwatch(int watch)
{
    if (watch < 0)
        return;
    const auto at = std::find(m_watches.rbegin(), m_watches.rend(), watch);
    if (at == m_watches.rend())
        return;
    m_watches.erase(std::next(at).base());
    ::inotify_rm_watch(m_inotify, watch);
}

bool FolderMoveWatch::moved()
{
    readEvents();
    return m_moved;
}

void FolderMoveWatch::forget()
{
    readEvents();
    m_moved = false;
}

void FolderMoveWatch::close()
{
    if (m_inotify >= 0)
        ::close(m_inotify);
    m_inotify = -1;
    m_watches.clear();
    m_watches.shrink_to_fit();
    m_moved = false;
}

void FolderMoveWatch::readEvents()
{
    if (m_inotify < 0)
        return;
    alignas(inotify_event) char events[4096];
    for (;;) {
        const ssize_t got = ::read(m_inotify, events, sizeof events);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // Nothing more to read; any other failure loses what it held.
            if (got < 0 && errno != EAGAIN)
                m_moved = true;
            return;
        }
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            // A watch ended here (its folder left) tells nothing; one the system
            // ended (IN_IGNORED: its folder is gone) is a folder removed.
            const bool ours = std::find(m_watches.cbegin(), m_watches.cend(), event->wd) != m_watches.cend();
            if ((event->mask & IN_Q_OVERFLOW) != 0 || ours)
                m_moved = true;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}
