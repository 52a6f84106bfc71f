#pragma once

#include "engine/scene/scene_object.h"

/// What content can animate on an object. Positions are local; a single number is the first of the four.
enum class Property {
    Position,
    X,
    Y,
    Angle,   ///< in the screen's plane; not wrapped, so 0 to 720 is two turns
    Angles,  ///< about x, y and z
    Scale,
    ScaleX,
    ScaleY,
    Size,
    Alpha,  ///< of its canvas group, or else of its graphic
    Color,
    Fill,
    Active,  ///< shown from 1 up
};

Vec4 ReadProperty(const SceneObject& object, Property property);
void WriteProperty(SceneObject& object, Property property, Vec4 value);

struct ContentNode;

/// A property's value in content: one number for all channels, a list of numbers, or a colour.
struct PropertyValue {
    Vec4 channels;

    static PropertyValue FromContent(const ContentNode& node);
};
