/*
 * Records the microphone into the session's sound ring and cuts from it the samples that belong to
 * each video frame. SoundInput's thread pushes blocks of 100 ms and moves the ring's
 * complete-until time along. SoundTrack reads that time to tell which frames can be written, then
 * copies the samples for one frame after another. When there is no sound to wait for, the time is
 * set to kEndless, so the files go on without it.
 */
#include "platform/media/engine/sound.h"

#include "platform/board/microphone.h"
#include "platform/os/log.h"
#include "platform/os/trace.h"

namespace media {
namespace {

constexpr Duration kBlock = 100ms;
constexpr Duration kTimeout = 500ms;  // the files wait for the sound, so this counts towards what a power cut takes
constexpr Duration kRetryAfter = 5s;

int64_t SamplesIn(Duration time, const KvxbbAudio& audio) { return time * audio.samplerate / 1s; }

}  // namespace

SoundInput::SoundInput(Session& session, const std::atomic<bool>& peek) : m_session(session), m_peek(peek) {
    m_worker.Start("KvxSound", [this] { Run(); });
}

void SoundInput::Run() {
    bool failedBefore = false;
    do {
        Listen();
        // A stop also ends Listen and is no error. Of the real failures only the first is traced,
        // though a new try follows every 5 s.
        if (m_worker.IsRunning() && !std::exchange(failedBefore, true))
            ZRL_TRACE(kTraceModule, kTraceError, "recording without sound: %s", ErrorText());
        m_session.sound.SetCompleteUntil(kEndless);
    } while (m_worker.SleepFor(kRetryAfter));
}

void SoundInput::Listen() {
    const KvxbbAudio& audio = m_session.audio;
    const auto microphone = board::Microphone::Open(audio.device, audio.samplerate, audio.channels);
    if (!microphone)
        return;
    m_session.sound.SetCompleteUntil(UptimeNow());

    std::vector<int16_t> samples(SamplesIn(kBlock, audio) * audio.channels);
    std::optional<Uptime> expected;
    while (const auto heard = microphone->Read(samples, board::Now() + kTimeout, *m_worker.StopEvent())) {
        // The blocks join without a seam for as long as that keeps them near their measured times.
        const Uptime measured = heard->time_since_epoch();
        // If 10.100 s is expected, a block measured at 10.110 s is placed at 10.100 s, but one
        // measured at 10.130 s keeps its own time.
        const Uptime time = expected && abs(measured - *expected) < SoundTrack::kTolerance ? *expected : measured;
        expected = time + kBlock;

        const Bytes block = std::as_bytes(std::span(samples));
        // Pushed before the time moves on, so that a reader who sees the new time also finds the
        // block.
        m_session.sound.Push({bbMemAlloc(block), time, true});
        m_session.sound.SetCompleteUntil(*expected);
        if (m_peek)
            Call(audio.onDump, block);
    }
}

Uptime SoundTrack::ReadyUntil() const {
    const Uptime heard = m_session.sound.CompleteUntil();
    // ForFrameAt may read a frame's length and the tolerance past the frame's time: at 25 frames a
    // second that is 65 ms, so sound up to 10 s serves frames before 9.935 s.
    return heard == kEndless ? kEndless : heard - Duration(1s) / m_fps - kTolerance;
}

MemBlock SoundTrack::ForFrameAt(Uptime time) {
    const KvxbbAudio& audio = m_session.audio;
    const int64_t sampleBytes = audio.channels * sizeof(int16_t);
    if (!m_position || std::abs(*m_position - SamplesIn(time, audio)) > SamplesIn(kTolerance, audio))
        m_position = SamplesIn(time, audio);
    // The difference of two rounded totals, so that no rounding error adds up: 16000 samples at 30
    // frames a second come as 533, 533, 534, together 1600 for three frames.
    const int64_t count = (m_frames + 1) * audio.samplerate / m_fps - m_frames * audio.samplerate / m_fps;
    const int64_t begin = std::exchange(*m_position, *m_position + count), end = *m_position;
    ++m_frames;

    MemBlock sound(count * sampleBytes);
    // The position may lie 25 ms before the frame, and the block that covers it may have begun 100
    // ms earlier still.
    const Uptime earliest = time - kTolerance - kBlock, latest = time + Duration(1s) / m_fps + kTolerance;
    for (const SharedPacket& block : m_session.sound.Between(earliest, latest)) {
        const int64_t first = SamplesIn(block->time, audio);
        // Only the overlap of the block with this frame's samples is copied.
        const int64_t from = std::max(begin, first), to = std::min(end, first + std::ssize(block->data) / sampleBytes);
        if (from < to)
            std::copy_n(&block->data[(from - first) * sampleBytes], (to - from) * sampleBytes,
                        &sound[(from - begin) * sampleBytes]);
    }
    return sound;
}

}  // namespace media
