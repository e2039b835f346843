// record SECONDS [FONT]: the engine alone, doing all that it does while driving, with both cameras at full size.
// For the benchmark, and for a look at it.
#include <sys/resource.h>

#include "common/text.h"
#include "common/user_data.h"
#include "platform/board/clock.h"
#include "platform/os/clock.h"
#include "platform/os/log.h"
#include "platform/os/trace.h"
#include "tests/platform/media/engine/rig.h"

// Returns 1 if SECONDS is left out, if the engine does not start or if it reported a stop.
int main(int count, char** arguments) {
    ZRL_TraceInit();
    // Declared before the rig, so that it outlives the engine, which gets its address and is shut
    // down by the rig's destructor.
    std::atomic<int32_t> frames = 0;
    Rig rig(2);
    // These refer into the rig's vector, so no channel may be added after this.
    KvxbbChannel &front = rig.media.channels[0], &rear = rig.media.channels[1];
    front.captureSize = {2560, 1440};
    front.bitrate = 7'000'000;
    rear.captureSize = {1920, 1080};
    rear.bitrate = 5'000'000;
    for (KvxbbChannel& channel : rig.media.channels) {
        // The rig's own painter would put test blocks over the picture.
        channel.drawFrameText = nullptr;
        channel.alive = &frames;
    }
    front.textfont.fontpath = count > 2 ? arguments[2] : std::string(kResourceDir) + "/font/osd.ttf";
    front.overlayLine = [] {
        // The X value changes every 50 ms, so the text keeps changing: 12,345 ms gives 246, then
        // 46, shown as +0.046.
        return Format(" %s 25'C 12.6V X:+0.%03d Y:-0.004 Z:+0.031 060KM/H ",
                      DateTimeText(board::LocalTime(), " ").c_str(),
                      static_cast<int>(Clock_GetSystemElapseMSEC() / 50 % 100));
    };
    rig.card.infdur = 60'000;

    const KvxbbWindow windows[] = {{0, true, {0, 0, kPanelWidth, kPanelHeight}, 0}, {1, true, {218, 34, 96, 72}, 1}};
    KVXBB_SetDisplay(rig.engine, windows);
    if (count < 2 || rig.Start(RECORD_TYPE_DRIVE) != 0)
        return 1;
    // SECONDS that is not a number counts as 0, and the recording is stopped at once.
    for (const auto end = board::Now() + ParseInt(arguments[1]).value_or(0) * 1s; board::Now() < end;
         board::Sleep(50ms))
        KVXBB_PutData(rig.engine, BytesOf(UserDataSample{}));
    // Stopping comes before the measurement, so the cost of finishing the files is counted too.
    KVXBB_Stop(rig.engine);

    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    // Adds microseconds to whole seconds; user and system time are summed for the printed figure.
    const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
    Print("recorded frames=%d cpu=%.3f peak_kb=%ld\n", frames.load(), seconds(used.ru_utime) + seconds(used.ru_stime),
          used.ru_maxrss);
    return rig.notes.Load().stops.empty() ? 0 : 1;
}
