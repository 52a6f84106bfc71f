#include "levelframework/tools/drag_in_way.h"

/// Fades a picture away as a handle travels the first segment of its path.
class Level040_EyeTestTableClr : public Component {
public:
    Ref<NEKToolScripts::DragInWay> controller;
    Ref<Image> image;

    void ChangeImageAlpha() { image->SetAlpha(1 - controller->currentNode); }
};
COMPONENT(Level040_EyeTestTableClr, FIELDS(controller, image), OPERATIONS(ChangeImageAlpha));
