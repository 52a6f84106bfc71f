#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/node.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"

/// Designer data that is no part of a scene. It is declared with `RECORD` and lives for the run.
///
/// Content makes one in three ways: as a file of its own that starts with `type:` (its key is its name), as an
/// entry `name: {type: …}` of a file in records/, or spelt out as a map where a field wants it.
class Record : public Tracked {
public:
    const std::string& Name() const { return name_; }

protected:
    /// Once its fields are set. Throw to reject the values.
    virtual void OnLoaded() {}

private:
    friend class Catalogue;
    std::string name_;
};

namespace records {

/// An entry of records/ or one made by code, else the record file of that key, else none.
Ref<Record> Find(std::string_view name);
/// The entries of records/ and those made by code, by name.
List<Ref<Record>> All();
/// The record that a parsed file holds, made the first time it is asked for.
Ref<Record> OfFile(const std::string& key, const ContentNode& file);
/// Sets fields from a map, as loading does; keys in `skipped` are not fields.
void LoadFields(Record& record, const ContentNode& fields, std::initializer_list<std::string_view> skipped = {});

Ref<Record> Add(std::string name, std::unique_ptr<Record> record);
/// A record made by code, which content can then name. Throws when the name is taken.
template <class T>
Ref<T> Make(std::string name) {
    return Add(std::move(name), std::make_unique<T>()).template As<T>();
}

/// Call this while the program starts. In each run, `source` makes the records that follow from other content:
/// after the entries of records/ exist, and before their fields or any record file are loaded.
bool AddSource(void (*source)());

}  // namespace records
