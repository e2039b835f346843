#include "platform/board/sound.h"

#include <alsa/asoundlib.h>

#include <csignal>

#include "platform/board/child.h"

namespace board {
namespace {

snd_mixer_elem_t* Find(const std::shared_ptr<void>& mixer, const std::string& element) {
    snd_mixer_selem_id_t* id;
    snd_mixer_selem_id_alloca(&id);
    snd_mixer_selem_id_set_index(id, 0);
    snd_mixer_selem_id_set_name(id, element.c_str());
    return snd_mixer_find_selem(static_cast<snd_mixer_t*>(mixer.get()), id);
}

}  // namespace

bool PlayWav(const std::string& path, const Event* interrupt) {
    // The player prints nothing into the pipe, which becomes readable when it ends.
    Pipe pipe = Pipe::Make();
    const auto player = Child::Start({"aplay", "-twav", "--", path}, std::exchange(pipe.writeEnd, Fd()));
    if (!player)
        return false;
    if (pipe.readEnd && !WaitReadable(pipe.readEnd.get(), kNever, interrupt))
        kill(player->pid(), SIGKILL);
    player->Wait();
    return true;
}

std::variant<Mixer, Mixer::OpenFailure> Mixer::Open() {
    snd_mixer_t* handle;
    if (snd_mixer_open(&handle, 0) < 0)
        return OpenFailure::Open;
    Mixer mixer;
    mixer.m_handle.reset(handle, snd_mixer_close);
    if (snd_mixer_attach(handle, "default") < 0)
        return OpenFailure::Attach;
    if (snd_mixer_selem_register(handle, nullptr, nullptr) < 0)
        return OpenFailure::Register;
    if (snd_mixer_load(handle) < 0)
        return OpenFailure::Load;
    return mixer;
}

bool Mixer::HasElement(const std::string& element) const { return Find(m_handle, element) != nullptr; }

bool Mixer::HasSwitch(const std::string& element, Direction direction) const {
    snd_mixer_elem_t* found = Find(m_handle, element);
    return found && (direction == Direction::Playback ? snd_mixer_selem_has_playback_switch(found)
                                                      : snd_mixer_selem_has_capture_switch(found));
}

std::optional<long> Mixer::MaxPlaybackVolume(const std::string& element) const {
    snd_mixer_elem_t* found = Find(m_handle, element);
    long lowest, highest;
    if (!found || snd_mixer_selem_get_playback_volume_range(found, &lowest, &highest) < 0)
        return std::nullopt;
    return highest;
}

bool Mixer::SetSwitch(const std::string& element, Direction direction, bool on) const {
    snd_mixer_elem_t* found = Find(m_handle, element);
    return found && (direction == Direction::Playback ? snd_mixer_selem_set_playback_switch_all(found, on)
                                                      : snd_mixer_selem_set_capture_switch_all(found, on)) >= 0;
}

bool Mixer::SetVolume(const std::string& element, Direction direction, long value) const {
    snd_mixer_elem_t* found = Find(m_handle, element);
    return found && (direction == Direction::Playback ? snd_mixer_selem_set_playback_volume_all(found, value)
                                                      : snd_mixer_selem_set_capture_volume_all(found, value)) >= 0;
}

}  // namespace board
