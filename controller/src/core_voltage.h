// The processor's core voltage, which is lowered step by step while it is hot.
#pragma once

void AppVoltageStep();

// Back to the normal level, as the board needs it for sleep.
void AppVoltageReset();

// A register of the power chip and its value, as four hexadecimal digits.
inline constexpr char kPmicRegisterNode[] = "/sys/class/axp/axp_reg";
