#pragma once

#include <set>

#include "platform/media/engine/kvxbb.h"
#include "platform/os/guarded.h"

// The engine, with a stand-in for the recorder: it names the files /mnt/mmc/TYPE-NUMBER-CHANNEL.avi, and notes the
// callbacks. Change `media` and `param` before Start().
class Rig {
public:
    struct File {
        RecordType type;
        int channel;
        std::string name;
        KvxbbFileError error;
    };
    struct Notes {
        std::vector<std::string> calls;  // "name 1", "done 2"
        std::vector<File> done;
        std::vector<int> stops, captureErrors, motions;  // errors, channels, channels
        std::set<RecordType> refused;
    };

    explicit Rig(int cameras);
    ~Rig() { KVXBB_Deinit(engine); }

    int Start(RecordType status);

    // The files of that type that are closed, in their order.
    std::vector<std::string> Closed(RecordType type, int channel = 1) const;

    static std::string PathOf(RecordType type, int number, int channel = 1, const char* extension = "avi");

    const KVXBB_Handle engine;
    KvxbbMedia media;
    KvxbbRecordParam param;
    KvxbbStorage& card = param.storage.front();
    Guarded<Notes> notes;

private:
    std::string Name(const KvxbbFileRequest& file, const char* extension);

    int m_numbers[RECORD_TYPE_MANUAL + 1]{};
};
