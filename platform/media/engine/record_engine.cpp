#include "platform/media/engine/record_engine.h"

namespace media {
namespace {

constexpr int kHighestSampleRate = 48000;

bool IsUsable(const KvxbbMedia& media) {
    const KvxbbAudio& audio = media.audio;
    return !media.channels.empty() && std::ssize(media.channels) <= kChannels &&
           std::ranges::all_of(media.channels, [](const KvxbbChannel& channel) { return channel.captureFps > 0; }) &&
           audio.samplerate > 0 && audio.samplerate <= kHighestSampleRate &&
           (audio.channels == 1 || audio.channels == 2);
}

RecordType FirstStatus(const KvxbbRecordParam& param) {
    for (const KvxbbStorage& card : param.storage)
        if (card.enable && card.startrtype != RECORD_TYPE_STANDBY)
            return card.startrtype;
    return RECORD_TYPE_STANDBY;
}

}  // namespace

int RecordEngine::SetMedia(const KvxbbMedia& media) {
    if (!IsUsable(media))
        return -EINVAL;
    m_media = media;
    m_controls.With([&](auto& channels) {
        for (size_t number = 0; number < media.channels.size(); ++number) {
            channels[number].drawTuningText = media.channels[number].drawTuningText;
            channels[number].drawFrameText = media.channels[number].drawFrameText;
        }
    });
    return 0;
}

int RecordEngine::Start(const KvxbbRecordParam& param) {
    Stop();
    if (!IsUsable(m_media))
        return -EINVAL;
    auto run = std::make_unique<Run>(m_identity, m_media, param);
    if (const RecordType status = FirstStatus(param); status == RECORD_TYPE_LIVE)
        run->session.liveOnlyUntil = kEndless;
    else if (!run->schedule.SetStatus(status))
        return -EINVAL;
    m_run = std::move(run);
    ResetControls(param.adas);
    return StartThreads();
}

void RecordEngine::ResetControls(const AdasConfig& adas) {
    m_controls.With([&](auto& channels) {
        for (size_t number = 0; number < m_media.channels.size(); ++number) {
            ChannelControls& controls = channels[number];
            controls.bitrate = m_media.channels[number].bitrate;
            controls.motion = {};
            controls.laneDeparture = controls.stopAndGo = false;
        }
        channels.front().regionX = std::clamp(adas.offsetX, -Assistance::kMostOffsetX, Assistance::kMostOffsetX);
        channels.front().regionY = std::clamp(adas.offsetY, -Assistance::kMostOffsetY, Assistance::kMostOffsetY);
    });
}

int RecordEngine::StartThreads() {
    Session& session = m_run->session;
    m_sound.emplace(session, m_peekAudio);
    m_texts.Store(&session.texts);
    session.startLine.WaitFor(std::ssize(session.feeds));
    for (int number = 0; number < std::ssize(session.feeds); ++number)
        m_channels.emplace_back(session, m_controls, number);
    if (m_run->writer.Start() && m_sound->IsRunning() && std::ranges::all_of(m_channels, &Channel::IsRunning))
        return 0;
    Stop();
    return -EAGAIN;
}

void RecordEngine::StopCapturing() {
    std::ranges::for_each(m_channels, &Channel::RequestStop);
    m_channels.clear();
    m_sound.reset();
    m_texts.Store(nullptr);
}

int RecordEngine::Stop() {
    if (!m_run)
        return 0;
    if (!IsCapturing())
        m_run->writer.Start();  // to close what a pause has left open
    StopCapturing();
    m_run->schedule.EndAll();
    m_run->writer.Stop();
    m_run.reset();
    return 0;
}

int RecordEngine::Pause() {
    if (!IsCapturing())
        return 0;
    StopCapturing();
    m_run->schedule.EndEvents();
    m_run->writer.Stop();

    // The uptime stands still in a suspend, so these would pass for the seconds before an event that wakes the board.
    Session& session = m_run->session;
    for (Feed& feed : session.feeds)
        feed.packets.DropBefore(kEndless);
    session.sound.DropBefore(kEndless);
    return 0;
}

int RecordEngine::Resume() {
    if (!m_run)
        return -EPERM;
    return IsCapturing() ? 0 : StartThreads();
}

int RecordEngine::SetStatus(RecordType status) {
    if (!IsCapturing())
        return -EPERM;
    if (!m_run->schedule.SetStatus(status))
        return -EINVAL;
    // The seconds before an impact are only in memory, and the impact may have torn the supply off.
    if (status == RECORD_TYPE_EVENT)
        m_run->writer.Hurry();
    std::atomic<Uptime>& liveOnlyUntil = m_run->session.liveOnlyUntil;
    liveOnlyUntil = std::min(liveOnlyUntil.load(), UptimeNow());
    return 0;
}

int RecordEngine::SetSeamless(bool seamless) {
    if (!m_run)
        return -EPERM;
    m_run->schedule.SetSeamless(seamless);
    return 0;
}

int RecordEngine::CaptureJpeg(RecordType type) {
    if (!IsCapturing() || m_run->session.liveOnlyUntil.load() == kEndless)
        return -EPERM;
    m_run->writer.AskForStills(type);
    return 0;
}

int RecordEngine::PutData(Bytes sample) {
    if (sample.empty() || sample.size() > kAviMaxChunkSize)
        return -EINVAL;
    return m_texts.With([&](PacketRing* texts) {
        if (texts)
            texts->Push({bbMemAlloc(sample), UptimeNow(), true});
        return texts ? 0 : -EPERM;
    });
}

int RecordEngine::PeekAudio(bool on) {
    m_peekAudio = on;
    return 0;
}

}  // namespace media
