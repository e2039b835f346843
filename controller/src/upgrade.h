// The upgrade of the board's software from a firmware file on the card.
#pragma once

// Looks for one, announces it and examines it. True when there is one to write.
bool FWUpgradeFileCheck();

// Writes the file that the check has accepted, and restarts the board. Returns only when there is none.
void FWUpgradeRun();
