/*
 * Carries buffers along the links by direct calls: Push() calls Receive() on each linked plug-in,
 * which calls Take() or TakeEnd(), and by default these push on. A buffer therefore stays on one
 * thread until a queue stores it.
 */
#include "platform/media/pipeline/plugin.h"

#include "platform/media/pipeline/formats.h"

namespace media {

void Plugin::AddFormat(const KvxStructure& format) {
    m_format.name = format.name;
    for (const auto& [field, value] : format.fields)
        m_format.fields[field] = value;
}

bool Plugin::LinkTo(Plugin& downstream) {
    if (!m_pipe || m_pipe != downstream.m_pipe)
        return false;
    m_downstream.push_back(&downstream);
    return true;
}

void Plugin::Receive(const Buffer& buffer) {
    if (std::holds_alternative<EndOfStream>(buffer))
        TakeEnd();
    else if (!m_failed)
        Take(buffer);
}

void Plugin::Push(const Buffer& buffer) {
    for (Plugin* next : m_downstream)
        next->Receive(buffer);
    if (m_downstream.empty() && std::holds_alternative<EndOfStream>(buffer))
        m_pipe->OnSinkEnded();
}

void Plugin::Report(KvxCategory category, int error, const std::string& text, int32_t fourcc) const {
    // The message only points to the name and the text, so a handler that keeps them has to copy
    // them.
    m_pipe->Post({name.c_str(), KvxErrorCode(category, error), text.c_str(), static_cast<unsigned>(fourcc)});
}

void Plugin::Fail(KvxCategory category, int error, const std::string& text, int32_t fourcc) {
    // The exchange lets only the first failure reach the bus, even if two threads fail at once.
    if (!m_failed.exchange(true))
        Report(category, error, text, fourcc);
}

void Plugin::Refuse(KvxCategory category, int32_t fourcc) {
    Fail(category, EINVAL, "unsupported format " + FourccText(fourcc), fourcc);
}

void ThreadedPlugin::Start() {
    if (!failed() && !m_worker.Start(name.c_str(), [this] { Run(); }))
        Fail(KvxCategory::Image, errno, "no thread");
}

}  // namespace media
