/*
 * Sets up an engine whose callbacks write down what happens, so that a test can check it
 * afterwards. The constructor fills in the media and storage settings, Start() hands them to the
 * engine, and from then on the callbacks add to the guarded notes. Name() answers requests for
 * file names, and Closed() picks the good files out of the notes.
 */
#include "tests/platform/media/engine/rig.h"

#include "common/text.h"
#include "tests/platform/media/engine/footage.h"

Rig::Rig(int cameras) : engine(KVXBB_Init({"maker", "model", "0.1", "code"})) {
    kvx_init(nullptr);
    // The member pointer chooses the list. The callbacks below hold a copy of this lambda and with
    // it the rig's address, so the rig must stay where it is while the engine lives.
    const auto note = [this](std::vector<int> Notes::*list, int value) {
        notes.With([&](Notes& noted) { (noted.*list).push_back(value); });
    };
    // The width of 320 is exactly what the 20 blocks of Stamp() need. Cameras after the first all
    // get /dev/video2, so the devices differ only for up to two.
    for (int camera = 0; camera < cameras; ++camera)
        media.channels.push_back({
            .device = camera == 0 ? "/dev/video0" : "/dev/video2",
            .captureSize = {320, 180},
            .bitrate = 300'000,
            .drawFrameText = [](const board::YuvImage& frame, const std::string& milliseconds, int,
                                int) { Stamp(frame, std::stoi(milliseconds)); },
            .onMotion = [=](int channel, int state) { state ? note(&Notes::motions, channel) : void(); },
            .onCaptureError = [=](int channel, int) { note(&Notes::captureErrors, channel); },
        });
    param.onStop = [=](int error, const std::string&) { note(&Notes::stops, error); };

    // Serves videos and stills alike, so both kinds end up in the same list.
    const auto done = [this](const KvxbbFileRequest& file, const std::string& name, KvxbbFileError error) {
        notes.With([&](Notes& noted) {
            noted.calls.push_back(Format("done %d", file.channel));
            noted.done.push_back({file.type, file.channel, name, error});
        });
    };
    card = {.enable = true,
            .rtype = RECORD_TYPE_DRIVE | RECORD_TYPE_EVENT | RECORD_TYPE_PARK | RECORD_TYPE_MANUAL,
            .infdur = 4000,
            .prvevt = 10'000,
            .evtdur = 2000,
            .prvprk = 2000,
            .prkdur = 2000,
            .prvusr = 2000,
            .usrdur = 2000,
            .getFileName = [this](const KvxbbFileRequest& file) { return Name(file, "avi"); },
            .getStillName = [this](const KvxbbFileRequest& file) { return Name(file, "jpg"); },
            .onFileDone = done,
            .onStillDone = done};
}

// The media must be accepted before the engine is started; the first non-zero result is returned.
int Rig::Start(RecordType status) {
    card.startrtype = status;
    const int result = KVXBB_SetMedia(engine, media);
    return result != 0 ? result : KVXBB_Start(engine, param);
}

// The type is printed as its number, so type 1, number 3, channel 2 ends in /1-3-2.avi.
std::string Rig::PathOf(RecordType type, int number, int channel, const char* extension) {
    return Format("%s/%d-%d-%d.%s", kCardDir, type, number, channel, extension);
}

std::string Rig::Name(const KvxbbFileRequest& file, const char* extension) {
    return notes.With([&](Notes& noted) {
        noted.calls.push_back(Format("name %d", file.channel));
        // Only a request with `first` set moves the number on, so the other camera's file shares
        // it. This happens for refused types too, and inside With(), which guards m_numbers as
        // well.
        m_numbers[file.type] += file.first;
        return noted.refused.contains(file.type) ? ""
                                                 : PathOf(file.type, m_numbers[file.type], file.channel, extension);
    });
}

std::vector<std::string> Rig::Closed(RecordType type, int channel) const {
    std::vector<std::string> names;
    // Works on a copy, so the callbacks can go on noting meanwhile. Good stills of the type and
    // channel are listed too.
    const Notes noted = notes.Load();
    for (const File& file : noted.done)
        if (file.type == type && file.channel == channel && file.error == KVXBB_FILE_GOOD)
            names.push_back(file.name);
    return names;
}
