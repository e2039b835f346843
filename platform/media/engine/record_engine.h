/*
 * Keeps what lasts as long as the engine, such as the identity and the controls, apart from the
 * Run, which lives from a start to its stop. Whether the engine captures is told by the channels
 * alone. They and the sound input are declared after the run, and so are destroyed before it.
 */
#pragma once

#include "platform/media/engine/card_writer.h"
#include "platform/media/engine/channel.h"

namespace media {

// What a KVXBB_Handle stands for. kvxbb.h tells what the calls do, and on which threads.
class RecordEngine {
public:
    explicit RecordEngine(KvxbbIdentity identity) : m_identity(std::move(identity)) {}
    ~RecordEngine() { Stop(); }

    int SetMedia(const KvxbbMedia& media);
    int Start(const KvxbbRecordParam& param);
    int Stop();
    int Pause();
    int Resume();
    int SetStatus(RecordType status);
    int SetSeamless(bool seamless);
    int CaptureJpeg(RecordType type);
    int PutData(Bytes sample);
    int PeekAudio(bool on);

    Controls& controls() { return m_controls; }

private:
    // From a start to its stop.
    struct Run {
        Run(const KvxbbIdentity& identity, const KvxbbMedia& media, const KvxbbRecordParam& param)
            : session(identity, media, param),
              schedule(session.param, session.KeyFrames()),
              writer(session, schedule) {}

        // The order counts: the schedule keeps a reference to the session's own param, so the
        // session must be built first and destroyed last.
        Session session;
        Schedule schedule;
        CardWriter writer;
    };

    void ResetControls(const AdasConfig& adas);
    int StartThreads();
    void StopCapturing();
    bool IsCapturing() const { return !m_channels.empty(); }

    const KvxbbIdentity m_identity;
    KvxbbMedia m_media;
    Controls m_controls;
    std::atomic<bool> m_peekAudio = false;

    std::unique_ptr<Run> m_run;
    Guarded<PacketRing*> m_texts;  // the run's, while it captures
    std::list<Channel> m_channels;
    std::optional<SoundInput> m_sound;
};

}  // namespace media
