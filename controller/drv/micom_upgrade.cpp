#include "controller/drv/micom_upgrade.h"

#include <cerrno>
#include <numeric>

#include "common/text.h"
#include "controller/drv/micom_frame.h"
#include "platform/os/file.h"

namespace {

constexpr char kStart = 0x7f, kAck = 0x79, kNack = 0x1f;
constexpr char kGet = 0x00, kWriteMemory = 0x31, kGo = 0x21;
constexpr uint32_t kImageAddress = 0x8900;
constexpr size_t kBlockSize = 64, kLargestImage = 1 << 20;
constexpr board::Duration kPeriod = 5ms, kAnswerTime = 20s;

std::string Command(char code) { return {code, static_cast<char>(~code)}; }

std::string WithXor(const std::string& bytes) {
    return bytes + std::accumulate(bytes.begin(), bytes.end(), '\0', std::bit_xor<char>());
}

std::string Address(uint32_t address) {
    const auto byte = [=](int shift) { return static_cast<char>(address >> shift); };
    return WithXor({byte(24), byte(16), byte(8), byte(0)});
}

// For the log, which tells a refusal from silence only while the image is written.
const char* FailureWord(std::string_view step, bool refused) {
    if (!step.starts_with("write"))
        return "";
    if (!refused)
        return "Time-out ";
    return step.starts_with("write address") ? "NAK " : "NACK ";
}

// One command or block of the dialogue and its acknowledgement, as the log names them.
struct Step {
    std::string send, answer;
    bool countSent = false;    // the line of the send tells how many bytes went
    bool tellAck = true;       // false: the caller tells of the acknowledgement itself
    bool showRefusal = false;  // the line of a refusal shows the byte that came
};

enum class Answer { kAck, kNotSent, kNotAcked };

class BootLoader {
public:
    BootLoader(const Logger& log, const SerialLink& link, const board::Event& stop)
        : m_log(log), m_link(link), m_stop(stop) {}

    // A failed block starts the image again, and a refused start address the whole dialogue.
    bool Install(const std::string& image) const {
        return Insist([&] {
            return Insist([&] {
                       return Exchange({"master id", "master id"}, {kStart}) == Answer::kAck;
                   }) &&
                   Insist([&] { return Get(); }) && Insist([&] { return Write(image); }) && Go();
        });
    }

private:
    bool Insist(auto attempt) const {
        while (!m_stop.IsSet())
            if (attempt())
                return true;
        return false;
    }

    // The acknowledgement is followed by a count, that many bytes and one, and another acknowledgement.
    bool Get() const {
        if (Exchange({.send = "get command", .answer = "get command", .tellAck = false}, Command(kGet)) != Answer::kAck)
            return false;
        const board::Instant deadline = board::Now() + 1s;
        const std::string count = m_link.Receive(1, deadline);
        std::string answer = kAck + count;
        if (!count.empty())
            answer += m_link.Receive(static_cast<uint8_t>(count[0]) + 2, deadline);
        const auto at = [&](size_t index) { return index < answer.size() ? static_cast<uint8_t>(answer[index]) : 0; };
        m_log(kLogInfo,
              "[UPGRADE] get command ack receive ok - length:%zu, num:%x, version:%x, cmd:%x %x %x %x %x, ack:%x\n",
              answer.size(), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8));
        return true;
    }

    // A block whose bytes could not be sent is begun again; a refusal or silence starts the image again.
    bool Write(const std::string& image) const {
        for (size_t offset = 0; offset < image.size(); offset += kBlockSize) {
            const auto address = static_cast<uint32_t>(kImageAddress + offset);
            const std::string where = Format("write address(%x)", address), what = Format("write data(%x)", address);
            const std::string block = static_cast<char>(kBlockSize - 1) + image.substr(offset, kBlockSize);
            Answer answer;
            do {
                answer = Exchange({"write command", "write"}, Command(kWriteMemory));
                if (answer == Answer::kAck)
                    answer = Exchange({where + " command", where}, Address(address));
                if (answer == Answer::kAck)
                    answer = Exchange({.send = what + " command",
                                       .answer = what,
                                       .countSent = true,
                                       .tellAck = false,
                                       .showRefusal = true},
                                      WithXor(block));
            } while (answer == Answer::kNotSent && !m_stop.IsSet());
            if (answer != Answer::kAck)
                return false;
            m_log(kLogInfo, "[UPGRADE] write data ack receive ok %zu/%zu\n", offset, image.size());
        }
        m_log(kLogInfo, "[UPGRADE] write complete.\n");
        return true;
    }

    // Go is asked again until it is acknowledged; a start address that is refused begins the dialogue again.
    bool Go() const {
        while (!m_stop.IsSet()) {
            if (Exchange({"go command", "go"}, Command(kGo)) != Answer::kAck)
                continue;
            const Answer answer = Exchange({"go address command", "go address"}, Address(kImageAddress));
            if (answer != Answer::kNotSent)
                return answer == Answer::kAck;
        }
        return false;
    }

    // Sends the bytes, and tells whether they went and were acknowledged.
    Answer Exchange(const Step& step, const std::string& bytes) const {
        if (m_stop.WaitFor(kPeriod))
            return Answer::kNotAcked;
        if (!m_link.Send(bytes)) {
            m_log(kLogError, "[UPGRADE] %s send error - %d\n", step.send.c_str(), errno);
            return Answer::kNotSent;
        }
        if (step.countSent)
            m_log(kLogInfo, "[UPGRADE] %s send ok - %zu\n", step.send.c_str(), bytes.size());
        else
            m_log(kLogInfo, "[UPGRADE] %s send ok\n", step.send.c_str());

        std::string answer;
        const board::Instant deadline = board::Now() + kAnswerTime;
        do
            answer = m_link.Receive(1, deadline);
        while (!answer.empty() && answer[0] != kAck && answer[0] != kNack && board::Now() < deadline);

        if (answer.starts_with(kAck)) {
            if (step.tellAck)
                m_log(kLogInfo, "[UPGRADE] %s ack receive ok\n", step.answer.c_str());
            return Answer::kAck;
        }
        if (m_stop.IsSet())
            return Answer::kNotAcked;
        m_link.DiscardInput();
        const bool refused = answer.starts_with(kNack);
        const std::string shown = refused && step.showRefusal ? Format("(%x)", kNack) : "";
        m_log(kLogError, "[UPGRADE] %s ack receive %serror%s\n", step.answer.c_str(), FailureWord(step.answer, refused),
              shown.c_str());
        return Answer::kNotAcked;
    }

    const Logger& m_log;
    const SerialLink& m_link;
    const board::Event& m_stop;
};

// In whole blocks.
std::optional<std::string> LoadImage(const Logger& log, const std::string& path) {
    auto image = ReadFile(path, kLargestImage + 1);
    if (!image) {
        log(kLogError, "[UPGRADE Error] %s firmware file %s error:%d(%s)\n", path.c_str(),
            errno == ENOENT ? "stat" : "open", errno, ErrorText());
        return std::nullopt;
    }
    const size_t size = image->size(), rounded = (size + kBlockSize - 1) / kBlockSize * kBlockSize;
    if (size == 0 || size > kLargestImage) {
        errno = EINVAL;
        log(kLogError, "[UPGRADE Error] %s firmware file size(%zu:%zu) error:%d(%s)\n", path.c_str(), rounded, size,
            errno, ErrorText());
        return std::nullopt;
    }
    image->resize(rounded);
    log(kLogInfo, "[UPGRADE] %s firmware file open. size:%zu\n", path.c_str(), rounded);
    return image;
}

}  // namespace

bool RunMicomUpgrade(const Logger& log, const std::string& path, const board::Event* stop, bool enabled) {
    const SerialLink link(kMicomPort, kMicomBaud, board::Parity::Even, stop);
    if (!link) {
        log(kLogError, "[UPGRADE] device open failed. (%s)\n", kMicomPort);
        return false;
    }
    const auto image = LoadImage(log, path);
    if (!image)
        return false;
    log(kLogInfo, "start Upgrade Thread - %d\n", enabled);
    if (!BootLoader(log, link, *stop).Install(*image))
        return false;

    log(kLogInfo, "[UPGRADE] UPGRADE COMPLETE. OK\n");
    if (RemoveFile(path))
        log(kLogInfo, "[UPGRADE] %s file delete success.\n", path.c_str());
    else
        log(kLogError, "[UPGRADE Error] %s file delete error:%d(%s)\n", path.c_str(), errno, ErrorText());
    sync_qzn();
    return true;
}
