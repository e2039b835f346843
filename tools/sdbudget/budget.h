// How many files of each kind a card holds, and how much recording time that is.
#pragma once

#include "platform/settings/recording.h"

// The report's lines for one bitrate class and one way to share out the card.
std::string BudgetRows(uint64_t cardSize, const RecordFixedSize& files, const std::array<SdRatio, kCards>& ratios);

// For every class and every way. The settings are left as they were.
std::string BudgetReport(uint64_t cardSize);
