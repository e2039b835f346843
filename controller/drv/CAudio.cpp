#include "controller/drv/CAudio.h"

#include <cerrno>

#include "common/text.h"
#include "platform/board/sound.h"
#include "platform/os/file.h"

namespace {

constexpr size_t kQueueLength = 20;
constexpr board::Duration kWaitStopLimit = 30s, kWaitPlayLimit = 200ms;

}  // namespace

CAudio::CAudio(int id, const char* name, const DriverHost& host)
    : CThreadDriver(id, name, "BB_DEBUG_AUDIO"), m_host(host) {
    DrvDebug(kLogDebug, "[QUEUE] Init Start\n");
    DrvDebug(kLogDebug, "[QUEUE] Init End\n");
    Create();
}

CAudio::~CAudio() {
    Destroy();
    DrvDebug(kLogDebug, "[QUEUE] Deinit Start\n");
    DrvDebug(kLogDebug, "[QUEUE] Deinit End\n");
}

void CAudio::Destroy() {
    {
        const std::lock_guard guard(m_mutex);
        RequestStop();
        m_cutShort.Set();
        m_changed.NotifyAll();
    }
    CThreadDriver::Destroy();
}

int CAudio::Push(const AudioPlayItem& item) {
    const std::lock_guard guard(m_mutex);
    DrvDebug(kLogDebug, "[QUEUE] Push Start\n");
    for (const int id : {item.first, item.second, item.third}) {
        if (id == kNoSound)
            continue;
        if (m_queue.size() == kQueueLength) {
            m_queue.pop_front();
            DrvDebug(kLogError, "[QUEUE] Queue Overflow - top:%zu, id:%d, volume:%d\n", m_queue.size(), item.first,
                     item.volume);
        }
        m_queue.push_back({id, item.volume});
        DrvDebug(kLogDebug, "[QUEUE] Push - top:%zu, id:%d, volume:%d\n", m_queue.size(), id, item.volume);
    }
    m_changed.NotifyAll();
    return static_cast<int>(m_queue.size());
}

int CAudio::HighPriorityPush(const AudioPlayItem& item) {
    const std::lock_guard guard(m_mutex);
    DrvDebug(kLogDebug, "[QUEUE] HighPriorityPush Start\n");
    for (const int id : {item.third, item.second, item.first}) {
        if (id == kNoSound)
            continue;
        if (m_queue.size() == kQueueLength)
            m_queue.pop_back();
        m_queue.push_front({id, item.volume});
        DrvDebug(kLogDebug, "[QUEUE] HighPriorityPush - top:%zu, id:%d, volume:%d\n", m_queue.size(), id, item.volume);
    }
    m_changed.NotifyAll();
    return static_cast<int>(m_queue.size());
}

bool CAudio::Delete(const AudioPlayItem& item) {
    bool found = false;
    return Remove("Delete", Format("%d, volume:%d", item.first, item.volume),
                  [&](const Entry& entry) { return entry.id == item.first && !std::exchange(found, true); });
}

bool CAudio::DeleteAll(const AudioPlayItem& item) {
    return Remove("Delete All", Format("%d, volume:%d", item.first, item.volume),
                  [&](const Entry& entry) { return entry.id == item.first; });
}

bool CAudio::DeleteRange(int lowest, int highest) {
    return Remove("DeleteRange", Format("%d~%d", lowest, highest),
                  [=](const Entry& entry) { return entry.id >= lowest && entry.id <= highest; });
}

bool CAudio::Remove(const char* operation, const std::string& detail,
                    const std::function<bool(const Entry&)>& matches) {
    const std::lock_guard guard(m_mutex);
    DrvDebug(kLogDebug, "[QUEUE] %s Start. top:%zu\n", operation, m_queue.size());
    if (m_queue.empty()) {
        DrvDebug(kLogDebug, "[QUEUE] %s End\n", operation);
        return false;
    }
    std::erase_if(m_queue, matches);
    DrvDebug(kLogDebug, "[QUEUE] %s - top:%zu, id:%s\n", operation, m_queue.size(), detail.c_str());
    m_changed.NotifyAll();
    return true;
}

void CAudio::Clear() {
    const std::lock_guard guard(m_mutex);
    DrvDebug(kLogDebug, "[QUEUE] Clear Start\n");
    m_queue.clear();
    m_changed.NotifyAll();
    DrvDebug(kLogDebug, "[QUEUE] Clear End\n");
}

void CAudio::Stop() {
    Clear();
    const std::lock_guard guard(m_mutex);
    m_cutShort.Set();
    DrvDebug(kLogInfo, "Play Stopped\n");
}

int CAudio::GetQueueCount() const {
    const std::lock_guard guard(m_mutex);
    return static_cast<int>(m_queue.size());
}

AudioPlayStatus CAudio::GetPlayStatus() const {
    const std::lock_guard guard(m_mutex);
    return m_playStatus;
}

int CAudio::GetPlayId() const {
    const std::lock_guard guard(m_mutex);
    return m_playId;
}

void CAudio::QueuePrint() const {
    const std::lock_guard guard(m_mutex);
    if (m_queue.empty())
        DrvDebug(kLogInfo, "[QUEUE] empty\n");
    for (int index = 0; const Entry& entry : m_queue)
        DrvDebug(kLogInfo, "[QUEUE] [%d/%zu]th id:%d, volume:%d\n", index++, m_queue.size(), entry.id, entry.volume);
}

bool CAudio::WaitStop() {
    std::unique_lock lock(m_mutex);
    DrvDebug(kLogInfo, "Wait Stop. Top:%zu, Status:%d\n", m_queue.size(), m_playStatus);
    const bool stopped =
        m_changed.WaitFor(lock, kWaitStopLimit, [this] { return m_queue.empty() && m_playStatus == AUDIO_PLAY_IDLE; });
    if (!stopped)
        DrvDebug(kLogError, "Wait Stop...time out.\n");
    DrvDebug(kLogInfo, "Wait End. Play Stopped(%d)\n", stopped);
    return stopped;
}

bool CAudio::WaitPlay() {
    std::unique_lock lock(m_mutex);
    DrvDebug(kLogInfo, "Wait Play. Top:%zu, Status:%d\n", m_queue.size(), m_playStatus);
    const bool started = m_changed.WaitFor(lock, kWaitPlayLimit, [this] { return m_playStatus == AUDIO_PLAY_PLAYING; });
    if (!started)
        DrvDebug(kLogError, "Wait Play...time out.\n");
    DrvDebug(kLogInfo, "Wait Play. Play Started(%d)\n", started);
    return started;
}

void CAudio::AudioFileTest(int volume) {
    for (int id = 0; !m_host.GetWavFile(id).empty(); ++id) {
        Push({.first = id, .volume = volume});
        WaitStop();
    }
}

void CAudio::Run() {
    while (const auto entry = Pop()) {
        DrvDebug(kLogTrace, "run Audio Thread\n");
        if (entry->id >= 0 && entry->volume > 0)
            Play(*entry);
        SetPlaying(AUDIO_PLAY_IDLE, kNoSound);
    }
}

// The entry leaves the queue and the status leaves idle in one step, so that WaitStop() cannot fall between the two.
std::optional<CAudio::Entry> CAudio::Pop() {
    std::unique_lock lock(m_mutex);
    m_changed.Wait(lock, [this] { return !m_queue.empty() || !IsRunning(); });
    if (!IsRunning())
        return std::nullopt;
    DrvDebug(kLogTrace, "[QUEUE] Pop Start\n");
    const Entry entry = m_queue.front();
    m_queue.pop_front();
    m_playStatus = AUDIO_PLAY_STARTING;
    m_playId = entry.id;
    m_cutShort.Clear();
    DrvDebug(kLogTrace, "[QUEUE] Pop - top:%zu, id:%d, volume:%d\n", m_queue.size(), entry.id, entry.volume);
    return entry;
}

void CAudio::Play(Entry entry) {
    const std::string path = m_host.GetWavFile(entry.id);
    if (!ExistsFile(path))
        return DrvDebug(kLogError, "File is not exist. ID:%d, volume:%d, path:%s\n", entry.id, entry.volume,
                        path.c_str());
    SetPlaying(AUDIO_PLAY_PLAYING, entry.id);
    DrvDebug(kLogDetail, "Play : aplay -v -t wav %s\n", path.c_str());
    if (!board::PlayWav(path, &m_cutShort))
        return DrvDebug(kLogError, "fork error. pid:-1, error:%d(%s)\n", errno, ErrorText());
    DrvDebug(kLogDetail, "Stop - id:%d, volume:%d\n", entry.id, entry.volume);
}

void CAudio::SetPlaying(AudioPlayStatus status, int id) {
    const std::lock_guard guard(m_mutex);
    m_playStatus = status;
    m_playId = id;
    m_changed.NotifyAll();
}
