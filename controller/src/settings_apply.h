// From the settings to the devices, and to the recorder's configuration.
#pragma once

// The panel, the LEDs and the speaker as they are while the camera starts.
void AppDeviceInit();

// Loads the settings, chooses the mode by the ignition and sets the devices up for it. Above 0: the card was last used
// by another model.
enum class Occasion { Reload, Start };
int AppNewSettingApply(Occasion occasion);

// Which cameras the panel shows.
enum class LiveLayout { AsSet = 0, FrontOnly = 1, RearOnly = -1 };

// Fills dashCaptureInfo for a start of the recorder, and logs it.
void AppCaptureInfoUpdate(LiveLayout layout = LiveLayout::AsSet);

// The same for a change under way, without a word.
void AppCaptureInfoRefresh();
