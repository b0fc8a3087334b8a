#pragma once

#include <vector>

namespace forms {

// An application's icon, as images in XPM form (the same drawing at several
// sizes). The Qt backend shows these images; a Windows executable shows the
// icon resource it was linked with (MAINICON), and a page the PNG it was made
// with, both drawn from the same shapes.
struct TIcon {
    std::vector<const char* const*> Images;
};

}  // namespace forms
