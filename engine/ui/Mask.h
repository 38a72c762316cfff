#pragma once
// Clips its children (drawing and hit-testing) to its rect on screen; the mask's own graphic is
// drawn only when showMaskGraphic is set.
#include "engine/core/Behaviour.h"

namespace engine {

class Mask : public Behaviour {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
