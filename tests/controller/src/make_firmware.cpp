// make_firmware FILE [bad]: writes the sample firmware; the bad one's last image reaches beyond the file.
#include "platform/os/file.h"
#include "tests/controller/src/firmware_sample.h"

int main(int argc, char** argv) {
    const auto overlong = [](FWUpgradeHeader& header) { header.rootfs.size += 100; };
    return argc < 2 || !write_file(argv[1], argc > 2 ? FirmwareSample(overlong) : FirmwareSample());
}
