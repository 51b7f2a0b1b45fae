/*
 * Turns a read, write, removal or look-up into a closure that works on m_entries, and hands it
 * with its callback to take(). There it waits in m_held or is posted to the event loop, where the
 * closure runs and its answer goes to the callback. The entries, the lock and the failure settings
 * are thus looked at when the call is answered, not when it is made, so a test can change them
 * while a call is held.
 */
#include "tests/support/memorysecretstore.h"

#include <QCoreApplication>

#include <utility>

// Returns true with `answer` filled in when the call must not touch the entries; on false `answer`
// is left as it was. Unavailability is tested first and wins over a failing call.
bool MemorySecretStore::failure(Calls call, Answer& answer) const
{
    if (!m_available) {
        answer.result = Result::Unavailable;
        answer.message = QStringLiteral("No secret service is available.");
        answer.noStore = true;
        return true;
    }
    // The calls are bits: with Reads | Writes (3) set, a removal (4) gives 3 & 4 = 0 and passes.
    if (m_failingCalls & call) {
        answer.result = Result::Failed;
        answer.message = QStringLiteral("The secret store failed.");
        return true;
    }
    return false;
}

void MemorySecretStore::take(std::function<Answer()> carryOut, QObject* context, Callback done)
{
    // Both counts rise at once, for held calls and look-ups too.
    ++m_calls;
    ++m_unanswered;
    const Call call{std::move(carryOut), whileAlive(context, std::move(done))};
    // One call at a time, as the desktop's: later calls wait behind held ones.
    if (m_holding || !m_held.isEmpty())
        m_held.append(call);
    else
        answerLater(call);
}

void MemorySecretStore::answerLater(const Call& call)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, call] {
            const Answer answer = call.carryOut();
            // The counts change before the callback runs, so a callback that asks for them finds
            // its own call answered.
            --m_unanswered;
            ++m_answered;
            call.done(answer);
        },
        Qt::QueuedConnection);
}

void MemorySecretStore::release()
{
    m_holding = false;
    // The list is emptied before the calls are posted, oldest first, so held() is 0 at once and a
    // call made afterwards is queued behind these.
    const QList<Call> held = std::exchange(m_held, {});
    for (const Call& call : held)
        answerLater(call);
}

void MemorySecretStore::releaseOne()
{
    if (!m_held.isEmpty())
        answerLater(m_held.takeFirst());
}

void MemorySecretStore::read(const QString& key, QObject* context, Callback done)
{
    take(
        [this, key] {
            Answer answer;
            if (failure(Reads, answer))
                return answer;
            const auto found = m_entries.constFind(key);
            if (found == m_entries.constEnd() || m_locked)
                answer.result = Result::NotFound;
            else
                answer.secret = *found;
            return answer;
        },
        context, std::move(done));
}

void MemorySecretStore::write(const QString& key, const QString& secret, QObject* context, Callback done)
{
    take(
        [this, key, secret] {
            Answer answer;
            if (failure(Writes, answer))
                return answer;
            // Reached only when the write does not fail: a failed write leaves the store locked.
            m_locked = false;
            m_entries.insert(key, secret);
            return answer;
        },
        context, std::move(done));
}

void MemorySecretStore::remove(const QString& key, QObject* context, Callback done)
{
    take(
        [this, key] {
            Answer answer;
            if (!failure(Removes, answer) && !m_locked)
                m_entries.remove(key);
            return answer;
        },
        context, std::move(done));
}

void MemorySecretStore::lookUp(const QString& key, QObject* context, PresenceCallback done)
{
    // A look reaches the store in turn with the other calls.
    take(
        [this, key] {
            Answer answer;
            if (failure(LookUps, answer))
                return answer;
            // Tells only whether the entry exists, locked or not; the callback below adds the
            // state of the lock.
            if (!m_entries.contains(key))
                answer.result = Result::NotFound;
            return answer;
        },
        context,
        [this, done = std::move(done)](const Answer& answer) {
            if (answer.result == Result::NotFound)
                done(Presence::Absent);
            else if (answer.result != Result::Ok)
                done(Presence::Unknown);
            else
                done(m_locked ? Presence::Locked : Presence::Present);
        });
}
