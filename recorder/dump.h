// The recorder's configuration, for the log.
#pragma once

#include "recorder/state.h"

// One line for each field: "dashCaptureInfo.recordMode          = 0". Only at kLogDebug.
class FieldDump {
public:
    FieldDump(const Logger& log, std::string prefix, char separator, int width = 19)
        : m_log(log), m_prefix(std::move(prefix)), m_separator(separator), m_width(width) {}

    void operator()(const std::string& name, const std::string& text) const;
    void operator()(const std::string& name, int64_t value) const { (*this)(name, std::to_string(value)); }

private:
    const Logger& m_log;
    std::string m_prefix;
    char m_separator;
    int m_width;
};

#define DUMP_FIELD(dump, record, field) (dump)(#field, (record).field)
#define DUMP_ELEMENT(dump, record, field, index) (dump)(#field "[" + std::to_string(index) + "]", (record).field[index])

void DumpFixedSizes(const FieldDump& dump, const FixedSizes& sizes, int channel);
void DumpSdRatio(const FieldDump& dump, const SdRatio& ratio);
void DumpPipRect(const FieldDump& dump, const PipRect& window);
void DumpAdasParam(const FieldDump& dump, const AdasParam& parameters);

void RecordLogRearInfo(int level);
void RecordDumpInfo();
