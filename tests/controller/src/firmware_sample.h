/*
 * Builds a complete firmware file in memory: the header, seven images back to back, the mark and
 * one checksum byte. Offsets are worked out while the images are appended, and the header can be
 * altered just before the checksum is taken.
 */
#pragma once

#include <numeric>

#include "common/product.h"
#include "controller/src/firmware_file.h"

// A firmware file whose images are short texts. `spoil` may change the header before the file is sealed.
inline std::string FirmwareSample(void (*spoil)(FWUpgradeHeader&) = [](FWUpgradeHeader&) {}) {
    FWUpgradeHeader header;
    header.model = kModel;
    header.version = "v1.17";

    std::string images;
    const auto add = [&](std::string_view image) {
        images += image;
        // The image is already appended here, so its own size is taken off again: the logo starts
        // at sizeof header, and the next image 9 bytes later.
        return FirmwareImage{static_cast<uint32_t>(sizeof header + images.size() - image.size()),
                             static_cast<uint32_t>(image.size())};
    };
    header.logo = add("new logo\n");
    header.uboot = add("new uboot\n");
    header.boot0 = add("new boot0\n");
    header.env = add("bootdelay=0\n");
    header.mbr = add("new mbr\n");
    header.kernel = add("new kernel\n");
    header.rootfs = add("new rootfs\n");
    spoil(header);

    std::string file(reinterpret_cast<const char*>(&header), sizeof header);
    file.append(images).append(kFirmwareMark);
    // The last byte makes all bytes add up to 0 modulo 256. If the others sum to 1000, it is 24,
    // as 1024 is 4 * 256.
    return file + static_cast<char>(-std::accumulate(file.begin(), file.end(), 0));
}
