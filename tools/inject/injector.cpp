/*
 * Runs a tool that sends messages to an IPC queue: it reads a list, opens the queue and hands over
 * to a console. RunInjector fixes this order and takes the list reader and the console as
 * callbacks; reading XML, sending and printing the list are helpers for such callers. Send relies
 * on the queue that IpcInit has opened.
 */
#include "tools/inject/injector.h"

#include <sys/msg.h>

#include "common/text.h"
#include "platform/os/ipc_queue.h"
#include "platform/os/log.h"

namespace {

constexpr char kRootName[] = "root";
constexpr int kExitNoList = 255;

// The pointer is kept, not the text, so the string must outlive the logging. While it is null,
// lines come without a tag.
const char* g_logSource = nullptr;

bool IpcInit() {
    if (!IPCMessageInit("injector")) {
        LOG_ERROR("%d ipc msg queue open error!", IPCMessageQueueId());
        return false;
    }
    // Asks whether the queue really answers; the status itself isn't used.
    if (msqid_ds status; msgctl(IPCMessageQueueId(), IPC_STAT, &status) != 0) {
        LOG_ERROR("ipc msgctl errno(%s)", ErrorText());
        return false;
    }
    return true;
}

}  // namespace

void SetLogSource(const char* source) { g_logSource = source; }

void LogLine(const char* severity, const char* function, int line, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = FormatV(format, arguments);
    va_end(arguments);
    const std::string tag = g_logSource ? Format("[%s]:[%s][%s][%d] ", severity, g_logSource, function, line) : "";
    std::fprintf(stderr, "%s%s\n", tag.c_str(), text.c_str());
}

bool ReadXml(const std::string& path, const std::string& complaint,
             const std::function<void(const XmlElement&)>& visit) {
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) {
        LOG_ERROR("%s", complaint.c_str());
        return false;
    }
    const XmlElement* root = document.FirstChildElement();
    if (!root || std::string_view(root->Name()) != kRootName) {
        LOG_ERROR("Root is not same!(read(%s) != %s)", root ? root->Name() : "", kRootName);
        return false;
    }
    // Visits direct children, in the order of the document. The document is gone on return, so
    // `visit` must not keep pointers to the elements.
    for (const XmlElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement())
        visit(*child);
    return true;
}

bool Send(const IPCMessage& message) {
    if (IPCMessageOffer(message))
        return true;
    // Saved first, as logging may change errno.
    const int error = errno;
    LOG_INFO("ipc msgsnd errno(%s)", std::strerror(error));
    // False means that the queue is gone or unusable. When it is full, EAGAIN, the message is lost
    // but the result is true, so true doesn't promise delivery.
    const bool fatal = error == EIDRM || error == EINVAL;
    if (fatal || error == EAGAIN)
        LOG_ERROR("ipc msg removed. %s errno(%s)", strerrorname_np(error), std::strerror(error));
    return !fatal;
}

int RunInjector(const std::function<bool()>& readList, const std::function<void()>& console) {
    constexpr char kCaller[] = "main";
    LogLine("INFO", kCaller, __LINE__, "start!!");
    if (!readList()) {
        LogLine("ERROR", kCaller, __LINE__, "ReadXml is failed!");
        return kExitNoList;
    }

    // Reached only with a list; without one the exit code is 255. A queue that doesn't open gives
    // EXIT_FAILURE, and the console is never run.
    const bool open = IpcInit();
    if (open)
        console();
    else
        LogLine("ERROR", kCaller, __LINE__, "%d ipc msg queue open error!", IPCMessageQueueId());
    LogLine("INFO", kCaller, __LINE__, "end!!");
    return open ? EXIT_SUCCESS : EXIT_FAILURE;
}

// `lines` should end with a line break, as the closing rule follows directly.
void PrintList(const std::string& lines) {
    std::printf(
        "\n================ Message List ================\n%s==============================================\n\n",
        lines.c_str());
}
