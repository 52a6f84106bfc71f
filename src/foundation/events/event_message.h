#pragma once

#include "engine/engine.h"
#include "foundation/entities/entity.h"

/// The game's general-purpose broker message. `SceneReleased` and `TimerFinish` are published on worker threads,
/// so a listener looks at nothing but the message until it knows the kind; `Subscribe` sees to that.
struct EventMessage {
    enum class EventType {
        AssetsLoaded = 0,
        AssetsReleased = 1,
        StartEnterScene = 2,
        SceneLoaded = 3,
        SceneInstantiated = 4,
        SceneReleased = 5,
        TimerFinish = 6,
        NodeControllerFinish = 7,
        PointerClick = 8,
        PointerDown = 9,
        PointerUp = 10,
        GameObjectInit = 11,
        GameObjectEnable = 12,
        GameObjectDisable = 13,
        GameObjectDestroy = 14,
        PlayerSignUp = 50,
        GetKey = 51,
        BrainLevelClear = 100,
        BrainLevelError = 101,
        ShowLevelTip = 102,
        DetectiveHealthRestore = 103,
        DetectiveLevelClear = 104,
    };

    EventType type = EventType::AssetsLoaded;
    std::string senderName;
    Entity senderEntity;
    /// A scene object or a record.
    Ref<Tracked> sender;
    Ref<Tracked> passingObject;
    std::string passingString;
    bool passingBool = false;
    int passingInt = 0;
    /// In the world.
    Vec3 passingPosition;
    bool showNativeAd = false;

    std::string ToString() const;

    /// Listens to one kind, always on the main thread: inside the publishing call, or for the two kinds that come
    /// from workers, after the entity systems of that frame.
    static Subscription Subscribe(Owner owner, EventType type, Callback<const EventMessage&> listener);
};
