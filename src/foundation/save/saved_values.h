#pragma once

#include <limits>

#include "engine/engine.h"
#include "foundation/save/save_handler.h"

/// A value bound to one key of the system data. It reads the store once, when it is made.
template <class T>
class SaveObject_System {
public:
    SaveObject_System(std::string id, const T& defaultValue)
        : ID(std::move(id)), value_(SaveHandler::GetSystemData<T>(ID, defaultValue)) {}

    std::string ID;

    const T& value() const { return value_; }
    void SetValue(const T& value, bool saveImmediately) {
        value_ = value;
        SaveHandler::SetSystemData<T>(ID, value, saveImmediately);
    }

private:
    T value_;
};

/// A saved count plus `more`, held at the ends of an int: the save is a file that anyone may edit.
inline int CountedUp(int count, int more) {
    int sum = 0;
    if (!__builtin_add_overflow(count, more, &sum)) return sum;
    return more > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

/// A map that content gives as two parallel lists. Declare each use with `STRUCT(Type, FIELDS(_keys, _values))`.
template <class TKey, class TValue>
struct SerializableDictionary : std::map<TKey, TValue> {
    List<TKey> _keys;
    List<TValue> _values;

    void OnLoaded() {
        this->clear();
        for (int i = 0; i < std::min(_keys.Count(), _values.Count()); ++i) {
            if (!this->emplace(_keys[i], _values[i]).second) throw std::invalid_argument("a key is listed twice");
        }
    }
};

/// A name that scenes share.
class IdHolder : public Record {
public:
    std::string ID;
};

/// Names a node: its command title and the id of its signals.
class NCIdHolder : public IdHolder {};

/// Names a saved switch: its key in the system data.
class SQLIdHolder : public IdHolder {
public:
    bool IsSystemData = false;
    int GroupID = 0;
};

/// Base of the components that keep something in the save.
class MonoBehaviourWithID : public Component {
public:
    Ref<SQLIdHolder> ID;
};
