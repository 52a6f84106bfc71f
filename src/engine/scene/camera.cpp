/*
 * Hands the background colour to the composition and declares it to content.
 */
#include "engine/scene/camera.h"

#include "engine/content/reflection.h"
#include "engine/drawing/composition.h"

void Camera::Compose(Composition& composition) { composition.background = background; }

COMPONENT(Camera, FIELDS(background));
