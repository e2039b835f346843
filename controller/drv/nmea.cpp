#include "controller/drv/nmea.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

constexpr size_t kMaxBody = 254, kMaxFields = 50, kMaxField = 19;
constexpr size_t kChecksumLength = 3;  // with its '*'
constexpr double kMaxNumber = 1e9;
constexpr double kKmhPerKnot = 1.852, kMaxKmh = 255;

enum RmcField { kTime = 1, kStatus, kLatitude, kNorthSouth, kLongitude, kEastWest, kKnots, kCourse, kDate };
enum GsaField { kFixMode = 2, kHdop = 16 };
enum GsvField { kMessages = 1, kMessage = 2, kFirstSatellite = 4, kFieldsPerSatellite = 4, kSnrAfterNumber = 3 };
constexpr size_t kSatellitesPerMessage = 4;

// Always fits an int.
double NumberIn(std::string_view text) {
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    return std::abs(number) < kMaxNumber ? number : 0;
}

// From "ddmm.mmmm" or "dddmm.mmmm".
double Degrees(std::string_view text, size_t degreeDigits) {
    const size_t split = std::min(degreeDigits, text.size());
    return std::trunc(NumberIn(text.substr(0, split))) + NumberIn(text.substr(split)) / 60;
}

float DegreesByPoint(std::string_view text) { return static_cast<float>(Degrees(text, text.find('.') == 4 ? 2 : 3)); }

// As many as fit.
int32_t DigitsOf(std::string_view text) {
    int32_t digits = 0;
    for (const char letter : text)
        if (letter >= '0' && letter <= '9' && digits < INT32_MAX / 10)
            digits = digits * 10 + (letter - '0');
    return digits;
}

// "hhmmss" or "ddmmyy".
std::array<uint8_t, 3> Pairs(int number) {
    return {static_cast<uint8_t>(number / 10000), static_cast<uint8_t>(number / 100 % 100),
            static_cast<uint8_t>(number % 100)};
}

}  // namespace

std::optional<std::string_view> FindString(std::string_view text, std::string_view tag) {
    const size_t start = text.find(tag);
    const size_t star = text.find('*', start);
    if (star == text.npos || text.size() - star < kChecksumLength)
        return std::nullopt;
    return text.substr(start, star + kChecksumLength - start);
}

std::optional<NmeaFields> NmeaFields::Parse(std::string_view sentence) {
    const size_t star = sentence.find('*');
    if (!sentence.starts_with('$') || star == sentence.npos || sentence.size() - star < kChecksumLength)
        return std::nullopt;
    const std::string_view body = sentence.substr(1, star - 1), claimed = sentence.substr(star + 1, 2);

    uint8_t checksum = 0;
    if (std::from_chars(claimed.begin(), claimed.end(), checksum, 16).ptr != claimed.end())
        return std::nullopt;
    NmeaFields fields;
    fields.m_fields.emplace_back();
    for (const char letter : body) {
        checksum ^= letter;
        if (letter == ',')
            fields.m_fields.emplace_back();
        else
            fields.m_fields.back() += letter;
    }

    const auto isTooLong = [](const std::string& field) { return field.size() > kMaxField; };
    if (checksum != 0 || fields.size() < 2 || fields.size() > kMaxFields || body.size() > kMaxBody ||
        std::ranges::any_of(fields.m_fields, isTooLong))
        return std::nullopt;
    return fields;
}

std::string_view NmeaFields::Text(size_t index) const { return index < size() ? m_fields[index] : std::string_view(); }

double NmeaFields::Number(size_t index) const { return NumberIn(Text(index)); }

GpsRmcInfo DecodeRmc(const NmeaFields& fields) {
    const auto [hour, minute, second] = Pairs(fields.Integer(kTime));
    const auto [day, month, year] = Pairs(fields.Integer(kDate));
    const std::string_view latitude = fields.Text(kLatitude), longitude = fields.Text(kLongitude);
    const bool north = fields.Text(kNorthSouth).starts_with('N'), east = fields.Text(kEastWest).starts_with('E');
    const auto kmh = static_cast<int32_t>(std::clamp(fields.Number(kKnots) * kKmhPerKnot, 0.0, kMaxKmh));
    return {.hour = hour,
            .minute = minute,
            .second = second,
            .valid = fields.Text(kStatus).starts_with('A'),
            .latitudeNmea = static_cast<float>(fields.Number(kLatitude)),
            .latitude = DegreesByPoint(latitude),
            .north = north,
            .longitudeNmea = static_cast<float>(fields.Number(kLongitude)),
            .longitude = DegreesByPoint(longitude),
            .east = east,
            .speed = static_cast<float>(kmh),
            .day = day,
            .month = month,
            .year = year,
            .course = static_cast<float>(fields.Number(kCourse)),
            .signedLatitude = Degrees(latitude, 2) * (north ? 1 : -1),
            .signedLongitude = Degrees(longitude, 3) * (east ? 1 : -1),
            .latitudeDigits = DigitsOf(latitude),
            .longitudeDigits = DigitsOf(longitude),
            .speedKmh = kmh,
            .speedKnots = fields.Integer(kKnots)};
}

GsaInfo DecodeGsa(const NmeaFields& fields) {
    return {fields.Integer(kFixMode), static_cast<float>(fields.Number(kHdop))};
}

GsvInfo DecodeGsv(const NmeaFields& fields) {
    GsvInfo info{fields.Integer(kMessages), fields.Integer(kMessage)};
    for (size_t index = 0; index < kSatellitesPerMessage; ++index) {
        const size_t number = kFirstSatellite + index * kFieldsPerSatellite, snr = number + kSnrAfterNumber;
        if (snr < fields.size() && !fields.Text(number).empty())
            info.satellites.push_back({fields.Integer(number), static_cast<uint8_t>(fields.Integer(snr))});
    }
    return info;
}

double GpsDistance(double latitude1, double longitude1, double latitude2, double longitude2) {
    constexpr double kRadians = std::numbers::pi / 180;
    constexpr double kMetresPerDegree = 60 * 1.1515 * 1609.344;  // arc minutes, statute miles, metres
    const double from = latitude1 * kRadians, to = latitude2 * kRadians;
    const double cosine =
        std::sin(from) * std::sin(to) + std::cos(from) * std::cos(to) * std::cos((longitude1 - longitude2) * kRadians);
    return std::acos(std::clamp(cosine, -1.0, 1.0)) / kRadians * kMetresPerDegree;
}
