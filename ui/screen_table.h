#pragma once

// Builds every screen that dashview has, and enters it in the screen table.
void GuiCreateApps();
