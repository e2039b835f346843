// NMEA 0183 sentences. These take whatever a port or a file gives.
#pragma once

#include <vector>

#include "common/gps_records.h"

// From '$' through the checksum: the first whole sentence in `text` that begins with `tag`, such as "$GPRMC".
std::optional<std::string_view> FindString(std::string_view text, std::string_view tag);

// A sentence's fields, the first of which is "GPRMC" or the like. One that is missing is empty, and counts as 0.
class NmeaFields {
public:
    // Nothing when the checksum is wrong, or the sentence has no comma or is longer than any receiver makes it.
    static std::optional<NmeaFields> Parse(std::string_view sentence);

    size_t size() const { return m_fields.size(); }
    std::string_view Text(size_t index) const;
    double Number(size_t index) const;
    int Integer(size_t index) const { return static_cast<int>(Number(index)); }

private:
    std::vector<std::string> m_fields;
};

GpsRmcInfo DecodeRmc(const NmeaFields& fields);

struct GsaInfo {
    int fixMode;
    float hdop;
};
GsaInfo DecodeGsa(const NmeaFields& fields);

struct Satellite {
    int number;
    uint8_t snr;
};

// One of the sentences that together list the satellites in view.
struct GsvInfo {
    int messages, message;
    std::vector<Satellite> satellites;
};
GsvInfo DecodeGsv(const NmeaFields& fields);

// Metres along the great circle, between points in degrees.
double GpsDistance(double latitude1, double longitude1, double latitude2, double longitude2);
