// The inside of the pipeline framework.
#pragma once

#include "platform/media/codec/encoder.h"
#include "platform/media/pipeline/kvx_pipe.h"
#include "platform/os/worker.h"

struct AVStream;

namespace media {

struct CodedPicture {
    VideoCodec codec;
    Size size;
    std::shared_ptr<const Packet> packet;
};

struct FilePacket {
    const AVStream* stream;  // lives as long as the parser
    std::shared_ptr<const AVPacket> packet;
};

struct EndOfStream {};

// What travels along a link. Copies share the data.
using Buffer = std::variant<Frame, CodedPicture, FilePacket, EndOfStream>;

// It works on the thread of the source or queue above it; the pipe's owner opens and closes it while none runs.
class Plugin {
public:
    virtual ~Plugin() = default;

    // After a failure, only the end of the stream gets through.
    void Receive(const Buffer& buffer);

    virtual void ReadFormat(KvxStructure& into) { into.fields = m_format.fields; }
    void AddFormat(const KvxStructure& format);
    bool LinkTo(Plugin& downstream);

    std::string kind, name;

protected:
    // The pipe takes each of these steps with all plug-ins before the next.
    virtual void Open() {}
    virtual void Start() {}
    virtual void Interrupt() {}
    virtual void Join() {}
    virtual void Close() {}

    virtual void Take(const Buffer& buffer) { Push(buffer); }
    virtual void TakeEnd() { Push(EndOfStream{}); }
    void Push(const Buffer& buffer);

    // Both post an error; Fail() also gives up.
    void Report(KvxCategory category, int error, const std::string& text, int32_t fourcc = 0) const;
    void Fail(KvxCategory category, int error, const std::string& text, int32_t fourcc = 0);
    void Refuse(KvxCategory category, int32_t fourcc);
    bool failed() const { return m_failed; }

    // The buffer's content; fails, and gives null, when it is of another kind.
    template <class T>
    const T* Expect(const Buffer& buffer, KvxCategory category) {
        if (!std::holds_alternative<T>(buffer))
            Fail(category, EINVAL, "cannot take this kind of input");
        return std::get_if<T>(&buffer);
    }

    const KvxStructure& format() const { return m_format; }
    int Number(const char* field, int otherwise = 0) const { return m_format.Get<int32_t>(field, otherwise); }
    Size SizeIn(const char* width, const char* height) const { return {Number(width), Number(height)}; }
    int FrameRate() const { return Number("fps_d") / std::max(Number("fps_n"), 1); }
    const Pipe& pipe() const { return *m_pipe; }

private:
    friend class Pipe;

    Pipe* m_pipe = nullptr;
    KvxStructure m_format;
    std::vector<Plugin*> m_downstream;
    std::atomic<bool> m_failed = false;
};

// A source or a queue.
class ThreadedPlugin : public Plugin {
protected:
    virtual void Run() = 0;

private:
    void Start() final;
    void Join() final { m_worker.Stop(); }

    Worker m_worker;
};

// The plug-ins' threads use the public members from Post() on; the rest is for the owner.
class Pipe {
public:
    explicit Pipe(std::string name) : m_name(std::move(name)) {}
    ~Pipe();

    void SetHandler(KvxBusHandler handler) { m_handler = std::move(handler); }
    bool Add(const KvxPlugin& plugin);
    void Play();
    void Stop();
    std::string Describe() const;

    void Post(const KvxMessage& message) const;
    void OnSinkEnded();
    const board::Event& stopping() const { return m_stopping; }

    // How many of its kind were added before it.
    int OrdinalOf(const Plugin& plugin) const;

private:
    const std::string m_name;
    KvxBusHandler m_handler;
    std::vector<KvxPlugin> m_plugins;
    bool m_playing = false;
    std::atomic<int> m_sinksPlaying = 0;
    board::Event m_stopping;
};

KvxPlugin MakeCameraSource(), MakeFileSource();
KvxPlugin MakeQueue(), MakeCallbackFilter();
KvxPlugin MakeDecoder(), MakeEncoder(), MakeImageProcessor(), MakeFisheye();
KvxPlugin MakeDisplaySink(), MakeFileSink(), MakeStreamSink();

}  // namespace media
