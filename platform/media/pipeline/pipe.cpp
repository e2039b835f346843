/*
 * Runs linked plug-ins as one pipeline and describes them as a graph. Play() and Stop() take all
 * plug-ins through one step before the next, so none runs while another opens or closes. The pipe
 * shares ownership of its plug-ins, while they refer to it and to each other by raw pointers.
 */
#include "common/text.h"
#include "platform/media/pipeline/plugin.h"

namespace media {
namespace {

struct ValueText {
    std::string operator()(int32_t number) const { return std::to_string(number); }
    std::string operator()(uint32_t number) const { return std::to_string(number); }
    std::string operator()(bool on) const { return on ? "true" : "false"; }
    std::string operator()(std::string text) const {
        // A double quote would end the quoted label in the Graphviz text.
        std::ranges::replace(text, '"', '\'');
        return text;
    }
    std::string operator()(Rect area) const { return Format("%dx%d+%d+%d", area.width, area.height, area.x, area.y); }
    std::string operator()(KvxDewarpArg view) const {
        return Format("pan %d tilt %d scale %.2f", view.pan, view.tilt, view.scale);
    }
    std::string operator()(const auto&) const { return "set"; }
};

}  // namespace

Pipe::~Pipe() {
    Stop();
    // The caller may still hold some of these plug-ins, and their raw pointers must not outlive
    // the pipe.
    for (const KvxPlugin& plugin : m_plugins) {
        plugin->m_pipe = nullptr;
        plugin->m_downstream.clear();
    }
}

bool Pipe::Add(const KvxPlugin& plugin) {
    if (!plugin || plugin->m_pipe)
        return false;
    plugin->m_pipe = this;
    m_plugins.push_back(plugin);
    return true;
}

void Pipe::Play() {
    if (std::exchange(m_playing, true))
        return;
    m_stopping.Clear();
    m_sinksPlaying = 0;
    for (const KvxPlugin& plugin : m_plugins) {
        // A plug-in that feeds no other counts as a sink. The count is complete before the first
        // thread starts; otherwise an early end could bring it to zero too soon.
        m_sinksPlaying += plugin->m_downstream.empty();
        plugin->m_failed = false;
        plugin->Open();
    }
    for (const KvxPlugin& plugin : m_plugins)
        plugin->Start();
}

void Pipe::Stop() {
    if (!std::exchange(m_playing, false))
        return;
    m_stopping.Set();
    // Every waiting thread is woken before any is joined, since a source blocked by a full queue
    // would never end. Closing waits for all threads, because a plug-in works on the threads of
    // others.
    for (const auto step : {&Plugin::Interrupt, &Plugin::Join, &Plugin::Close})
        for (const KvxPlugin& plugin : m_plugins)
            std::invoke(step, *plugin);
}

void Pipe::Post(const KvxMessage& message) const {
    if (m_handler)
        m_handler(message);
}

void Pipe::OnSinkEnded() {
    if (--m_sinksPlaying == 0)
        Post({m_name.c_str(), kKvxEndOfStream, "end of stream"});
}

int Pipe::OrdinalOf(const Plugin& plugin) const {
    const auto place = std::ranges::find(m_plugins, &plugin, &KvxPlugin::get);
    // With kvxtee, kvxavbsink and kvxavbsink added in this order, the last one gets 1.
    return std::count_if(m_plugins.begin(), place, [&](const KvxPlugin& other) { return other->kind == plugin.kind; });
}

std::string Pipe::Describe() const {
    const auto node = [](const Plugin& plugin) {
        return plugin.kind + std::to_string(plugin.m_pipe->OrdinalOf(plugin));
    };
    std::string text = Format("digraph \"%s\" {\n", m_name.c_str());
    for (const KvxPlugin& plugin : m_plugins) {
        text += Format("    %s [label=\"%s", node(*plugin).c_str(), plugin->name.c_str());
        for (const auto& [field, value] : plugin->m_format.fields)
            text += Format("\\n%s=%s", field.c_str(), std::visit(ValueText(), value).c_str());
        text += "\"];\n";
        for (const Plugin* next : plugin->m_downstream)
            text += Format("    %s -> %s;\n", node(*plugin).c_str(), node(*next).c_str());
    }
    return text + "}\n";
}

}  // namespace media
