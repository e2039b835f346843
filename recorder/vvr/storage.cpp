/*
 * Turns the capture settings into one engine storage entry per card: which types go to it, how
 * long the files are, and the callbacks for file names and finished files. The entries are filled
 * in stages, and the later stages find the card for a type by its `rtype` bits, so those must be
 * set first. A type belongs to one card at most, which is why a lookup can stop at the first hit.
 * The finished array is dumped to the log and returned by value.
 */
#include "recorder/vvr/storage.h"

#include "common/text.h"
#include "recorder/vvr/cards.h"
#include "recorder/vvr/closing.h"
#include "recorder/vvr/engine.h"
#include "recorder/vvr/faults.h"
#include "recorder/vvr/naming.h"

namespace {

using Storages = std::array<KvxbbStorage, kCards>;

// A start from the command line has file sizes but no lengths. These fit its sizes.
Durations WithDefaults(Durations durations) {
    constexpr int kDriveMs = 30'000;
    constexpr Durations::Around kEventMs = {10'000, 10'000};
    if (durations.driveDuration <= 0)
        durations.driveDuration = kDriveMs;
    // Only `after` decides, and the pair is replaced as a whole: 5000 before and 0 after becomes
    // 10000 and 10000, so the given 5000 is lost. 0 before with 20000 after stays as it is.
    for (Durations::Around* event : {&durations.eventDuration, &durations.parkDuration, &durations.userDuration})
        if (event->after <= 0)
            *event = kEventMs;
    return durations;
}

// Each enabled kind adds its bit, so drive and parking give RECORD_TYPE_DRIVE | RECORD_TYPE_PARK.
// A card with nothing enabled gives 0, which no lookup matches.
int TypesOf(const SdRatio& card) {
    return (card.infEnable ? RECORD_TYPE_DRIVE : 0) | (card.evtEnable ? RECORD_TYPE_EVENT : 0) |
           (card.parkEnable ? RECORD_TYPE_PARK : 0) | (card.userEnable ? RECORD_TYPE_MANUAL : 0);
}

// The callbacks are kept in the returned entry and may run after `info` is gone, so they capture a
// copy of the parking flag. They thus keep the mode of this start, whatever the settings become
// later. The time-lapse and start type are left for the later stages.
KvxbbStorage MakeStorage(int card, int types, const DashCaptureInfo& info) {
    const Durations durations = WithDefaults(info.duration);
    const bool parkTimelapse = info.timelapse.timelapsePark;
    // Card 0 is named "SD-1". A parking time-lapse gets no lead-in: `prvprk` is 0 whatever the
    // settings ask for, while `prkdur` is still passed on.
    return {.name = Format("SD-%d", card + 1),
            .enable = true,
            .rtype = types,
            .infdur = durations.driveDuration,
            .prvevt = durations.eventDuration.before,
            .evtdur = durations.eventDuration.after,
            .prvprk = parkTimelapse ? 0 : durations.parkDuration.before,
            .prkdur = durations.parkDuration.after,
            .prvusr = durations.userDuration.before,
            .usrdur = durations.userDuration.after,
            .getFileName = [=](const auto& file) { return RECORD_VVR_GetFileName(file, parkTimelapse); },
            .getStillName = RECORD_VVR_GetStillName,
            .onFileDone = [=](const auto& file, const auto& name,
                              auto error) { RECORD_VVR_RecDone(file, name, error, parkTimelapse); },
            .onStillDone = RECORD_VVR_StillDone,
            .checkStorage = RECORD_VVR_SdCheckCallback};
}

// The first card whose mask shares a bit with `type`. It is empty when no card takes the type, so
// callers must check it before they index with it.
std::optional<int> CardFor(const Storages& storages, RecordType type) {
    for (int card = 0; card < kCards; ++card)
        if (storages[card].rtype & type)
            return card;
    return std::nullopt;
}

KvxbbTimelapse Timelapse(const char* mode, int card, int fps, int pCount, int seconds, int memory) {
    constexpr int kLongestSeconds = 24 * 60 * 60;
    // Clamped before the multiplication: a day is 86400 s or 86400000 ms, which fits an int,
    // whereas a few million seconds times 1000 would overflow. So 100000 s gives 86400000, and a
    // negative length gives 0.
    const KvxbbTimelapse timelapse{true, fps, pCount, std::clamp(seconds, 0, kLongestSeconds) * 1000};
    RECORD_VVR_Log(kLogInfo, "VVR SD%d Set %s Timelapse(fps:%d, dur:%d)\n", card, mode, fps, timelapse.dur);
    RECORD_VVR_Log(kLogInfo, "VVR SD%d Set Timelapse(%d)\n", card, memory);
    return timelapse;
}

// Drive and parking time-lapse have separate fields in the entry, so one card can hold both. Only
// the first element of each rate list is used, and `memory` goes no further than the log.
void AddTimelapses(Storages& storages, const TimelapseInfo& lapse, int memory) {
    if (const auto card = CardFor(storages, RECORD_TYPE_DRIVE); card && lapse.timelapseDrive)
        storages[*card].inf_timelapse = Timelapse("Drive", *card, lapse.timelapseDrivePlayFPS[0],
                                                  lapse.timelapseDrivePCnt[0], lapse.timelapseDriveDuration, memory);
    if (const auto card = CardFor(storages, RECORD_TYPE_PARK); card && lapse.timelapsePark)
        storages[*card].timelapse = Timelapse("Park", *card, lapse.timelapseParkPlayFPS[0], lapse.timelapseParkPCnt[0],
                                              lapse.timelapseParkDuration, memory);
}

void ChooseStart(Storages& storages, RecordType type, bool parkTimelapse, int memory) {
    // TypesOf never adds RECORD_TYPE_LIVE to a mask, so live is handled before the lookup and set
    // in every entry.
    if (type == RECORD_TYPE_LIVE) {
        for (KvxbbStorage& storage : storages)
            storage.startrtype = RECORD_TYPE_LIVE;
        return RECORD_VVR_Log(kLogInfo, "VVR Start Live\n");
    }
    const bool motion = type == RECORD_TYPE_PARK && !parkTimelapse;
    const char* name = type == RECORD_TYPE_DRIVE ? "Drive" : motion ? "Motion" : "Timelapse";
    const auto card = CardFor(storages, type);
    // Without a card the error is only logged: no start type is set, and the caller still gets its
    // storages.
    if (!card)
        return RECORD_VVR_Log(kLogError, "[ERROR] VVR Start %s Error\n", name);
    // Motion parking starts in standby, though its card was found by the parking bit. Drive and
    // parking time-lapse start as themselves.
    storages[*card].startrtype = motion ? RECORD_TYPE_STANDBY : type;
    if (type == RECORD_TYPE_PARK && !motion)
        return RECORD_VVR_Log(kLogInfo, "VVR SD%d Set Timelapse(%d)\n", *card, memory);
    RECORD_VVR_Log(kLogInfo, "VVR SD%d Start %s\n", *card, name);
}

void Dump(int card, const KvxbbStorage& storage) {
    // The table holds ints, so the flags print as 0 or 1. The two masks are kept out of it because
    // they are printed in hex.
    const std::pair<const char*, int> fields[] = {{"enable", storage.enable},
                                                  {"infdur", storage.infdur},
                                                  {"prvevt", storage.prvevt},
                                                  {"evtdur", storage.evtdur},
                                                  {"prvprk", storage.prvprk},
                                                  {"prkdur", storage.prkdur},
                                                  {"prvusr", storage.prvusr},
                                                  {"usrdur", storage.usrdur},
                                                  {"inf_timelapse", storage.inf_timelapse.on},
                                                  {"inf_timelapse_fps", storage.inf_timelapse.fps},
                                                  {"inf_timelapse_pcnt", storage.inf_timelapse.pcnt},
                                                  {"timeinfdur", storage.inf_timelapse.dur},
                                                  {"timelapse", storage.timelapse.on},
                                                  {"timelapse_fps", storage.timelapse.fps},
                                                  {"timelapse_pcnt", storage.timelapse.pcnt},
                                                  {"timelapse_dur", storage.timelapse.dur}};
    for (const auto& [name, value] : fields)
        RECORD_VVR_Log(kLogDebug, "Recordparam.storage[%d].%-10s - %d\n", card, name, value);
    RECORD_VVR_Log(kLogDebug, "Recordparam.storage[%d].rtype      - 0x%x\n", card, storage.rtype);
    RECORD_VVR_Log(kLogDebug, "Recordparam.storage[%d].startrtype - 0x%x\n", card, storage.startrtype);
}

}  // namespace

Storages RECORD_VVR_StorageInit(RecordType type, const DashCaptureInfo& info) {
    RECORD_VVR_Log(kLogInfo, "VVR Start initdropms:%d\n", 0);
    const int firstTypes = TypesOf(info.sdRatio[0]);
    Storages storages = {MakeStorage(0, firstTypes, info)};
    // A type that both cards ask for goes to the first: with drive and event on the first and
    // event and parking on the second, the second gets parking alone. Without a file manager the
    // second entry stays as constructed, and the types that only it would take have no card.
    if (FileManagerOf(1))
        storages[1] = MakeStorage(1, TypesOf(info.sdRatio[1]) & ~firstTypes, info);
    AddTimelapses(storages, info.timelapse, info.memoryManage);
    ChooseStart(storages, type, info.timelapse.timelapsePark, info.memoryManage);
    for (int card = 0; card < kCards; ++card)
        Dump(card, storages[card]);
    return storages;
}
