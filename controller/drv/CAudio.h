#pragma once

#include <deque>

#include "controller/drv/driver_host.h"
#include "platform/os/driver_base.h"

inline constexpr int kNoSound = -1;

// Up to three sounds in a row. The volume only decides whether they are played: CSpeaker makes them loud.
struct AudioPlayItem {
    int first = kNoSound, second = kNoSound, third = kNoSound;
    int volume = 0;
};

enum AudioPlayStatus { AUDIO_PLAY_IDLE = 0, AUDIO_PLAY_PLAYING = 1, AUDIO_PLAY_STARTING = 2 };

// Plays queued sounds one after the other, on a thread of its own and whether enabled or not; any thread may call it.
class CAudio final : public CThreadDriver {
public:
    CAudio(int id, const char* name, const DriverHost& host);
    ~CAudio() override;

    void Destroy() override;

    // Behind what waits, or before it. A full queue loses what is at its other end. They return its length.
    int Push(const AudioPlayItem& item);
    int HighPriorityPush(const AudioPlayItem& item);

    // From the queue: the first entry of `item.first`, all of them, all between two ids. False when it was empty.
    bool Delete(const AudioPlayItem& item);
    bool DeleteAll(const AudioPlayItem& item);
    bool DeleteRange(int lowest, int highest);
    void Clear();

    // Clear(), and cut the playing sound short.
    void Stop();

    int GetQueueCount() const;
    bool IsQueued() const { return GetQueueCount() > 0; }
    AudioPlayStatus GetPlayStatus() const;
    int GetPlayId() const;
    void QueuePrint() const;

    // Until nothing is queued or playing; false after 30 s.
    bool WaitStop();
    bool WaitStopFast() { return WaitStop(); }

    // Until a sound is playing; false after 200 ms.
    bool WaitPlay();

    // Plays every sound there is, and waits.
    void AudioFileTest(int volume);

    // Off while the player has the speaker. Announcements are played all the same.
    void SetPlayEnable(bool enable) { m_playEnable = enable; }
    bool IsOutputBusy() const { return !m_playEnable || GetPlayStatus() != AUDIO_PLAY_IDLE; }

private:
    struct Entry {
        int id, volume;
    };

    void Run() override;
    std::optional<Entry> Pop();
    void Play(Entry entry);
    void SetPlaying(AudioPlayStatus status, int id);
    bool Remove(const char* operation, const std::string& detail, const std::function<bool(const Entry&)>& matches);

    const DriverHost& m_host;
    std::atomic<bool> m_playEnable = true;
    board::Event m_cutShort;

    mutable std::mutex m_mutex;  // for all that follows
    board::Condition m_changed;
    std::deque<Entry> m_queue;
    AudioPlayStatus m_playStatus = AUDIO_PLAY_IDLE;
    int m_playId = kNoSound;
};
