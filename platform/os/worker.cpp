/*
 * Runs a body on a named thread that can be asked to stop and waited for.
 */
#include "platform/os/worker.h"

#include <pthread.h>

#include <cerrno>
#include <system_error>

bool Worker::Start(const char* name, std::function<void()> body) {
    Stop();
    m_stop.Clear();
    try {
        // Linux refuses thread names longer than 15 characters.
        m_thread = std::thread([name = std::string(name).substr(0, 15), body = std::move(body)] {
            pthread_setname_np(pthread_self(), name.c_str());
            body();
        });
        return true;
    } catch (const std::system_error& error) {
        m_stop.Set();
        errno = error.code().value();
        return false;
    }
}

void Worker::Stop() {
    RequestStop();
    // A body that stops its own worker must not join itself.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}
