#pragma once

#include <string>

namespace bench {

inline constexpr char kLensaimModule[] = "lensaim";

// The part of the sensor that the front camera uses. A move takes effect at once, and is stored for the next boot.
// One thread at a time.
class CropWindow {
public:
    // Where it stands now.
    CropWindow();

    // One of the focus server's commands. Anything else is traced and ignored.
    void Obey(const std::string& command);

private:
    int m_x, m_y;
};

}  // namespace bench
