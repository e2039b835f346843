/*
 * Separates two threads with a bounded buffer list: the upstream thread fills it through Take(),
 * and the queue's own thread empties it in Run(). Both wait on one condition, and stopping the
 * pipe ends either wait.
 */
#include "platform/media/pipeline/plugin.h"

namespace media {
namespace {

// Holds up to "max-size" buffers, and makes its upstream wait when it is full. With "droprate" N it keeps one in N.
class Queue final : public ThreadedPlugin {
    static constexpr int kUsualSize = 4;

    void Open() override { m_arrived = 0; }
    void Close() override { m_buffers.clear(); }

    void Interrupt() override {
        // The stop event is set without this mutex. Taking it here keeps the wake-up from falling
        // between a waiter's check and its sleep, where it would be lost.
        const std::lock_guard guard(m_mutex);
        m_changed.NotifyAll();
    }

    void Take(const Buffer& buffer) override {
        // With "droprate" 3, arrivals 0, 3 and 6 are kept. The end of the stream bypasses this
        // count, so it is never dropped.
        if (m_arrived++ % std::max(Number("droprate"), 1) == 0)
            Put(buffer);
    }

    void TakeEnd() override { Put(EndOfStream{}); }

    void Put(const Buffer& buffer) {
        const int room = std::max(Number("max-size", kUsualSize), 1);
        std::unique_lock lock(m_mutex);
        m_changed.Wait(lock, [&] { return std::ssize(m_buffers) < room || pipe().stopping().IsSet(); });
        m_buffers.push_back(buffer);
        m_changed.NotifyAll();
    }

    std::optional<Buffer> Next() {
        std::unique_lock lock(m_mutex);
        m_changed.Wait(lock, [&] { return !m_buffers.empty() || pipe().stopping().IsSet(); });
        // Checked before the list, so buffers still waiting at a stop are not pushed; Close()
        // discards them.
        if (pipe().stopping().IsSet())
            return std::nullopt;
        Buffer buffer = std::move(m_buffers.front());
        m_buffers.pop_front();
        m_changed.NotifyAll();
        return buffer;
    }

    void Run() override {
        while (const auto buffer = Next())
            Push(*buffer);
    }

    int64_t m_arrived = 0;
    std::mutex m_mutex;
    board::Condition m_changed;
    std::deque<Buffer> m_buffers;
};

}  // namespace

KvxPlugin MakeQueue() { return std::make_shared<Queue>(); }

}  // namespace media
