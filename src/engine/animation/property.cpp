/*
 * Translates between an object's state and four plain channels, so that curves and tweens need not
 * know what they animate. Reading and writing are two switches over the same properties, and a new
 * property needs a case in both. A property that is a single number is written from the first
 * channel.
 */
#include "engine/animation/property.h"

#include "engine/content/reflection.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

// Gives a reference to the live value, which the read copies and the write assigns. Where there is
// a canvas group, the graphic's own alpha is left alone.
float& AlphaOf(const SceneObject& object) {
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    return group ? group->alpha : object.Require<Graphic>()->color.a;
}

Vec4 ChannelsOf(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

Vec4 ReadProperty(const SceneObject& object, Property property) {
    // Angles are read as the smaller turn, so that an object written at -10 does not start from 350.
    const auto signedAngles = [&] {
        const Vec3 angles = object.LocalEulerAngles();
        return Vec4(DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z), 0);
    };
    switch (property) {
        case Property::Position: return {object.AnchoredPosition(), 0, 0};
        // A single number fills the four channels: an x of 5 is read as (5, 5, 5, 5), the same
        // form that `PropertyValue` gives a single number.
        case Property::X: return Vec4(object.AnchoredPosition().x);
        case Property::Y: return Vec4(object.AnchoredPosition().y);
        case Property::Angle: return Vec4(signedAngles().z);
        case Property::Angles: return signedAngles();
        case Property::Scale: return {object.LocalScale(), 0};
        case Property::ScaleX: return Vec4(object.LocalScale().x);
        case Property::ScaleY: return Vec4(object.LocalScale().y);
        case Property::Size: return {object.SizeDelta(), 0, 0};
        case Property::Alpha: return Vec4(AlphaOf(object));
        case Property::Color: return ChannelsOf(object.Require<Graphic>()->color);
        case Property::Fill: return Vec4(object.Require<Image>()->FillAmount());
        case Property::Active: return Vec4(object.IsActive());
    }
    return {};
}

void WriteProperty(SceneObject& object, Property property, Vec4 value) {
    // Needed by the scale cases, which hand back the axes they do not animate. Even `Scale` sets
    // just x and y and keeps z.
    const Vec3 scale = object.LocalScale();
    switch (property) {
        case Property::Position: return object.SetAnchoredPosition(value);
        // The other axis is handed back as it stands now, so one track for X and another for Y can
        // move the same object together.
        case Property::X: return object.SetAnchoredPosition({value.x, object.AnchoredPosition().y});
        case Property::Y: return object.SetAnchoredPosition({object.AnchoredPosition().x, value.x});
        case Property::Angle: return object.SetLocalAngle(value.x);
        case Property::Angles: return object.SetLocalEulerAngles(value);
        case Property::Scale: return object.SetLocalScale({value.x, value.y, scale.z});
        case Property::ScaleX: return object.SetLocalScale({value.x, scale.y, scale.z});
        case Property::ScaleY: return object.SetLocalScale({scale.x, value.x, scale.z});
        case Property::Size: return object.SetSizeDelta(value);
        case Property::Alpha: AlphaOf(object) = value.x; return;
        case Property::Color: return object.Require<Graphic>()->SetColor({value.x, value.y, value.z, value.w});
        case Property::Fill: return object.Require<Image>()->SetFillAmount(value.x);
        // On the way from 0 to 1 a value of 0.99 still hides the object; on the way from 1 to 0 it
        // is hidden as soon as the value drops below 1.
        case Property::Active: return object.SetActive(value.x >= 1);
    }
}

PropertyValue PropertyValue::FromContent(const ContentNode& node) {
    // Tried first, because a colour name is a scalar too and would fail as a number.
    if (const auto color = codecs::TryParseColor(node.text)) return {ChannelsOf(*color)};
    // 0.6 becomes 0.6 in each channel, so it scales x and y alike; [1, 2, 3] becomes (1, 2, 3, 0).
    return {node.IsScalar() ? Vec4(ValueOf<float>(node)) : Vec4(ValueOf<Vec3>(node), 0)};
}

ENUM(Property, Position, X, Y, Angle, Angles, Scale, ScaleX, ScaleY, Size, Alpha, Color, Fill, Active);
