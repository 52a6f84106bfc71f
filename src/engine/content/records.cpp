/*
 * Makes, owns and looks up the records of a run. The first use of the `Catalogue` reads the files
 * in records/, creates their records, runs the registered sources and only then fills in fields.
 * Later lookups go by name, and a record file is loaded when it is first asked for.
 * `ResolveRecords` is the way in for fields that refer to records.
 */
#include "engine/content/records.h"

#include <map>

#include "engine/content/codecs.h"
#include "engine/content/files.h"
#include "engine/core/run.h"
#include "engine/core/text.h"

namespace {

// A static inside a function exists from its first use on, so `AddSource` can be called during
// static initialization, whatever the order of the source files.
List<void (*)()>& Sources() {
    static List<void (*)()> sources;
    return sources;
}

}  // namespace

// The shelves only refer to records, while `owned_` keeps them alive. A record spelt out inside a
// field is owned but on no shelf, so no name leads to it.
class Catalogue {
public:
    using Shelf = std::map<std::string, Ref<Record>, std::less<>>;
    Shelf named;
    Shelf files;

    static Catalogue& Current() {
        auto& catalogue = PerRun<Catalogue>();
        // Marked as opened before `Open` runs, because sources and fields call `Current` again
        // while it works. If opening failed, every later call in the run throws the same fault.
        if (!std::exchange(catalogue.opened_, true)) catalogue.Open();
        if (catalogue.fault_) std::rethrow_exception(catalogue.fault_);
        return catalogue;
    }

    Record& Keep(std::string name, std::unique_ptr<Record> record) {
        record->name_ = std::move(name);
        return *owned_.emplace_back(std::move(record));
    }

    /// Of the type that `node` names, else of type `usual`; its fields are still to be filled.
    Record& Declare(std::string name, const ContentNode& node, const TypeInfo* usual = nullptr) {
        // Content has to name the type when there is no usual one, or when the usual one has no
        // `make`.
        const bool named = node.Find("type") || !usual || !usual->make;
        const TypeInfo* type = named ? types::Find(node.Require("type").Text()) : usual;
        std::unique_ptr<Record> record = type ? type->MakeAs<Record>() : nullptr;
        if (!record) node.Require("type").FailExpected("a type of record");
        return Keep(std::move(name), std::move(record));
    }

    static void Fill(Record& record, const ContentNode& node,
                     std::initializer_list<std::string_view> skipped = {"type"}) {
        // `typeid` of the reference gives the record's actual type, so fields of derived types are
        // found. `OnLoaded` comes last, so it sees set fields and may rely on the required
        // references.
        const TypeInfo& type = *types::Find(typeid(record));
        types::LoadFields(type, record, node, {}, skipped);
        types::RequireReferences(type, record, node);
        node.Blame([&] { record.OnLoaded(); });
    }

private:
    // All records are created before any is filled, so entries may name each other whatever their
    // order or file. The nodes are copied to `entries` because each parsed file is gone after its
    // turn of the loop.
    void Open() try {
        List<ContentNode> entries;
        for (const std::string& file : content::ListFiles("records", ".yaml")) {
            const ContentNode list = ContentNode::Parse(content::ReadFile(file), file);
            for (const ContentNode& entry : list.Entries("a map of records")) {
                if (named.contains(entry.key)) entry.Fail(Format("there already is a record '{}'", entry.key));
                named[entry.key] = &Declare(entry.key, entry);
                entries.push_back(entry);
            }
        }
        for (const auto source : Sources()) source();
        for (const ContentNode& entry : entries) Fill(*named[entry.key], entry);
    } catch (...) {
        fault_ = std::current_exception();
    }

    List<std::unique_ptr<Record>> owned_;
    bool opened_ = false;
    std::exception_ptr fault_;
};

namespace records {

// An entry of records/ hides a record file with the same key. The result is null only if there is
// no such file either; a file that holds no valid record throws.
Ref<Record> Find(std::string_view name) {
    const Catalogue& catalogue = Catalogue::Current();
    for (const Catalogue::Shelf* shelf : {&catalogue.named, &catalogue.files}) {
        if (const auto found = shelf->find(name); found != shelf->end()) return found->second;
    }
    return content::FileOfKey(name) ? OfFile(std::string(name), content::ParseKey(name)) : nullptr;
}

List<Ref<Record>> All() {
    List<Ref<Record>> all;
    for (const auto& [name, record] : Catalogue::Current().named) all.push_back(record);
    return all;
}

// Two files may refer to each other: while the first is being filled, the second gets a reference
// to it with fields still unset, so its `OnLoaded` must not count on them.
Ref<Record> OfFile(const std::string& key, const ContentNode& file) {
    Catalogue& catalogue = Catalogue::Current();
    if (catalogue.files.contains(key)) return catalogue.files[key];
    const Ref<Record> record = &catalogue.Declare(key, file);
    catalogue.files[key] = record;  // before its fields, which may lead back to it
    try {
        Catalogue::Fill(*record, file);
    } catch (...) {
        // Taken off the shelf so that nobody finds a half-filled record and the next request tries
        // again. `owned_` still holds it, so references already taken stay valid.
        catalogue.files.erase(key);
        throw;
    }
    return record;
}

void LoadFields(Record& record, const ContentNode& fields, std::initializer_list<std::string_view> skipped) {
    Catalogue::Fill(record, fields, skipped);
}

// Neither loads fields nor calls `OnLoaded`. Only named records are checked for a clash, not
// record files.
Ref<Record> Add(std::string name, std::unique_ptr<Record> record) {
    Catalogue& catalogue = Catalogue::Current();
    if (catalogue.named.contains(name)) throw ContentError(Format("there already is a record '{}'", name));
    return catalogue.named[name] = &catalogue.Keep(name, std::move(record));
}

bool AddSource(void (*source)()) {
    Sources().push_back(source);
    return true;
}

}  // namespace records

List<Tracked*> codecs::ResolveRecords(const ContentNode& node, const std::type_info& wanted, Filter fits) {
    List<Tracked*> found;
    if (node.IsMap()) {
        Record& record = Catalogue::Current().Declare("", node, types::Find(wanted));
        Catalogue::Fill(record, node);
        found.push_back(&record);
    } else if (node.Text("a record").ends_with('*')) {
        const std::string_view prefix(node.text.data(), node.text.size() - 1);
        for (const Ref<Record>& record : records::All()) {
            if (record->Name().starts_with(prefix) && fits(record.Get())) found.push_back(record.Get());
        }
    } else {
        found.push_back(records::Find(node.AsKey()).Get());
    }
    // Rejects a record of the wrong type as well as the null left by an unknown name. An empty
    // list from a pattern passes.
    if (!std::ranges::all_of(found, fits)) node.FailExpected(Format("a record of type {}", TypeName(wanted)));
    return found;
}
