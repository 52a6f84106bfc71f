/*
 * Turns parsed content files into trees of objects with components. TemplateBuilder first expands
 * a file: it copies the nodes, puts arguments in place of parameters, makes the objects and queues
 * a pair of component and node for each setting. Once the whole tree stands, it loads the queued
 * values, checks references and calls OnLoaded. While fields load, LoadContext leads back to the
 * builder, which looks up the paths in references and event calls. The parsed files and the stack
 * of files being built are held through PerRun, so a build started inside another takes part in
 * the same loop check.
 */
#include "engine/content/templates.h"

#include <deque>
#include <map>

#include "engine/content/codecs.h"
#include "engine/content/files.h"
#include "engine/core/run.h"
#include "engine/core/text.h"
#include "engine/scene/component.h"

namespace {

// Kept inside a function so that the map exists at the first AddShorthand, whichever source file's
// start-up code makes that call.
std::map<std::string, List<std::string>>& Shorthands() {
    static std::map<std::string, List<std::string>> shorthands;
    return shorthands;
}

struct SharedFiles {
    /// Files that are used by others, parsed once.
    std::map<std::string, ContentNode> parsed;
    /// The files being built, outermost first.
    List<const std::string*> building;
};

/// Marks a file as being built, and fails at `where` if it already is.
class Building {
public:
    // Compares the addresses of file names, not their text. The check comes before the push: when
    // it fails, the constructor throws, the destructor does not run, and the list stays as it was.
    Building(const ContentNode& file, const ContentNode& where) {
        if (building_.Contains(file.file)) where.Fail(Format("{} includes itself", *file.file));
        building_.push_back(file.file);
    }
    // A copy would pop the list a second time.
    Building(const Building&) = delete;
    ~Building() { building_.pop_back(); }

private:
    List<const std::string*>& building_ = PerRun<SharedFiles>().building;
};

// Returns a reference into a std::map, which stays valid while further files are added.
const ContentNode& FileNamedBy(const ContentNode& node) {
    const std::string key = node.AsKey();
    auto& parsed = PerRun<SharedFiles>().parsed;
    if (const auto found = parsed.find(key); found != parsed.end()) return found->second;
    if (!content::FileOfKey(key)) node.Fail(Format("there is no template '{}'", key));
    // The right side is evaluated first, so a parse that throws leaves no empty entry to be found
    // next time.
    return parsed[key] = content::ParseKey(key);
}

// "ui/shop/button" gives "button"; a key without a slash comes back whole.
std::string NameOfKey(const std::string& key) { return Split(key, '/').back(); }

// Stands as the value of a parameter that has no default. The test for it runs after the arguments
// are filled in, so this word cannot be passed as an argument either.
constexpr std::string_view kRequired = "required";

}  // namespace

/// Builds one template in two passes: first every object and component, then the fields, which may name any of them.
class TemplateBuilder {
public:
    std::unique_ptr<SceneObject> Build(const ContentNode& file, const std::string& name) {
        std::unique_ptr<SceneObject> root(new SceneObject(name));
        Expand(*root, file, file, nullptr);
        // Settings from a used template were queued before those of the node that uses it, so the
        // user's values load later and win.
        for (const auto& [component, value] : settings_) {
            if (const ContentNode* enabled = value->Find("enabled")) component->enabled_ = ValueOf<bool>(*enabled);
            value->Blame([&, component = component, value = value] {
                types::LoadFields(*component->type_, *component, *value, {this, component->object_.Get()}, {"enabled"});
            });
        }
        // Waits until every setting is loaded, because a reference that a template leaves empty
        // may be filled by the file that uses it.
        for (const auto& [component, value] : settings_)
            types::RequireReferences(*component->type_, *component, *value);
        // Goes through made_ rather than settings_, so a component that was set several times is
        // still told once.
        for (const auto& [component, value] : made_) value->Blame([component = component] { component->OnLoaded(); });
        return root;
    }

    /// `path` is "Name", "Name/Child", "./Child", "../Sibling" or "/" (the file's root), then perhaps ":Component".
    /// Gives the object and its components, or only those of the named type.
    List<Tracked*> Resolve(std::string_view path, const ContentNode& where, SceneObject& from) const {
        const List<std::string> halves = Split(path, ':');
        // The search starts at the root of the file in which `where` was written. An argument
        // keeps the scope of the file that passed it, so the names in it mean that file's objects.
        SceneObject& object = FindObject(halves[0], where, from, *scopes_[where.scope]);
        List<Tracked*> things;
        if (halves.Count() == 1) things.push_back(&object);
        for (const auto& component : object.components_) {
            if (halves.Count() == 1 || component->type_->name == halves[1]) things.push_back(component.get());
        }
        // Without a ':' the object itself is in the list, so halves[1] is read only when it
        // exists.
        if (things.empty()) where.Fail(Format("{} has no {}", object.name_, halves[1]));
        return things;
    }

private:
    /// Makes `object` an instance of `file`, in a scope of names of its own.
    void Expand(SceneObject& object, const ContentNode& file, const ContentNode& where, const ContentNode* args) {
        // Held until this expansion returns: a file may be used twice side by side, but not within
        // itself.
        const Building building(file, where);
        // A copy, since substitution changes it while the parsed file is shared. It must stay in
        // nodes_ because the queued settings point into it.
        ContentNode& copy = nodes_.emplace_back(file);
        copy.Entries("an object");
        // The scope number is the index that `object` gets in scopes_ on the next line, so the
        // count has to be taken before the push.
        SetScope(copy, scopes_.Count());
        scopes_.push_back(&object);

        const ContentNode* declared = copy.Find("params");
        ContentNode params = declared ? *declared : ContentNode{};
        // Arguments replace the declared defaults. With nothing declared the list is empty, and
        // any argument fails here.
        for (const ContentNode& arg : args ? args->Entries() : std::vector<ContentNode>{}) {
            const auto param = std::ranges::find(params.items, arg.key, &ContentNode::key);
            if (param == params.items.end()) arg.Fail(Format("{} has no parameter '{}'", *file.file, arg.key));
            *param = arg;
        }
        for (const ContentNode& param : params.Entries()) {
            if (param.text == kRequired) where.Fail(Format("{} needs '{}' among its args", *file.file, param.key));
        }
        // A file without 'params' keeps texts that start with '$' as they are.
        if (declared) Substitute(copy, params);

        // What stands above the objects of a level is the level's own business.
        const bool isLevel = file.file->ends_with("/level.yaml");
        if (isLevel) {
            const auto objects = std::ranges::find(copy.items, "objects", &ContentNode::key);
            // Without an 'objects' entry everything is erased and the object stays bare. This has
            // to happen before Describe, which rejects keys it does not know and queues pointers
            // to the nodes that remain.
            copy.items.erase(copy.items.begin(), objects);
            object.SetAnchors(Vec2(0), Vec2(1));
        }
        Describe(object, copy);
    }

    static void SetScope(ContentNode& node, int scope) {
        node.scope = scope;
        for (ContentNode& item : node.items) SetScope(item, scope);
    }

    // Replaces whole scalars only: "$a b" asks for a parameter named "a b". Children are handled
    // before the node itself, so a value that was put in is not searched for '$' again.
    static void Substitute(ContentNode& node, const ContentNode& params) {
        for (ContentNode& item : node.items) Substitute(item, params);
        if (!node.IsScalar() || !node.text.starts_with('$')) return;
        const ContentNode* value = params.Find(node.text.substr(1));
        if (!value) node.Fail(Format("there is no parameter '{}'", node.text.substr(1)));
        // The value arrives with the parameter's key. With `place` as [1, 2], `at: $place` must
        // become `at: [1, 2]` and not `place: [1, 2]`.
        std::string key = std::move(node.key);
        node = *value;
        node.key = std::move(key);
    }

    // Applies a node to an object that already exists, whether new, expanded from a template or
    // named by an override. The used template goes first so that the node's own entries work on
    // top of it.
    void Describe(SceneObject& object, const ContentNode& node) {
        if (const ContentNode* use = node.Find("use")) {
            Expand(object, FileNamedBy(*use), *use, node.Find("args"));
        } else if (const ContentNode* args = node.Find("args")) {
            args->Fail("'args' needs 'use'");
        }
        // A component that the object has from its template is changed instead of added, once.
        List<Component*> inherited;
        // Taken before the entries are read, so components that this node adds are not in it. If
        // the template has one component of a type and 'with' lists that type twice, the first
        // entry changes it and the second adds another.
        for (const auto& component : object.components_) inherited.push_back(component.get());

        // Entries take effect in the order written, so an override finds a child of this same node
        // only if the child stands above it.
        for (const ContentNode& entry : node.Entries("an object")) {
            const std::string& key = entry.key;
            // SetProperty does its work within this condition; false means that the key is no
            // property and the branches below get their turn.
            if (key == "use" || key == "args" || key == "params" || SetProperty(object, entry)) continue;
            if (key == "with") {
                for (const ContentNode& item : entry.Elements("a list of components"))
                    AddListed(object, item, inherited);
            } else if (key == "objects" || key == "children") {
                for (const ContentNode& child : entry.Elements("a list of objects")) AddChild(object, child);
            } else if (key == "override") {
                for (const ContentNode& change : entry.Entries())
                    Describe(FindObject(change.key, change, object, object), change);
            } else if (const auto shorthand = Shorthands().find(key); shorthand != Shorthands().end()) {
                // The first type gets the value, the others a null node, which leaves their fields
                // untouched.
                for (const std::string& type : shorthand->second)
                    Add(object, type, type == shorthand->second[0] ? entry : NullAt(entry), inherited);
            } else {
                entry.Fail(Format("an object has no property '{}'; components go in the list 'with'", key));
            }
        }
    }

    static bool SetProperty(SceneObject& object, const ContentNode& entry) {
        const std::string& key = entry.key;
        if (key == "name") {
            object.name_ = entry.Text();
        } else if (key == "active") {
            object.active_ = ValueOf<bool>(entry);
        } else if (key == "at") {
            const Vec3 at = ValueOf<Vec3>(entry);
            // Uses anchorPoint_ as it is when this entry is reached.
            object.SetLocalPosition(at + Vec3(object.anchorPoint_, 0));
        } else if (key == "size") {
            object.SetSizeDelta(ValueOf<Vec2>(entry));
        } else if (key == "pivot") {
            object.SetPivot(ValueOf<Vec2>(entry));
        } else if (key == "anchor") {
            const auto shares = entry.text == "fill" ? List<float>{0, 0, 1, 1} : ValueOf<List<float>>(entry);
            if (shares.Count() != 2 && shares.Count() != 4)
                entry.FailExpected("fill, [x, y] or [left, bottom, right, top]");
            // Two shares serve as both corners: [0.5, 1] gives (0.5, 1) twice. Four are split, so
            // [0, 0, 1, 0.5] gives (0, 0) and (1, 0.5).
            object.SetAnchors({shares[0], shares[1]}, {shares[shares.Count() - 2], shares.back()});
        } else if (key == "scale") {
            // Parts that the loader leaves alone stay 1.
            Vec3 scale(1);
            codecs::LoadPlain(scale, entry);
            object.SetLocalScale(scale);
        } else if (key == "angle") {
            // A single number turns about z: 90 means (0, 0, 90).
            object.SetLocalEulerAngles(entry.IsScalar() ? Vec3(0, 0, ValueOf<float>(entry)) : ValueOf<Vec3>(entry));
        } else {
            return false;
        }
        return true;
    }

    void AddChild(SceneObject& parent, const ContentNode& node) {
        const ContentNode* use = node.Find("use");
        SceneObject& child =
            parent.Adopt(std::unique_ptr<SceneObject>(new SceneObject(use ? NameOfKey(use->AsKey()) : "")));
        // Must be recorded before Describe: an override inside the child can climb with ".." and
        // search a subtree that contains the child, and FindBelow expects an entry for each object
        // it finds there.
        declaredIn_[&child] = node.scope;
        Describe(child, node);
    }

    void AddListed(SceneObject& object, const ContentNode& item, List<Component*>& inherited) {
        if (item.IsScalar()) return Add(object, item.text, NullAt(item), inherited);
        if (!item.IsMap() || item.items.size() != 1)
            item.FailExpected("one component, as 'Type' or 'Type: {field: value}'");
        Add(object, item.items[0].key, item.items[0], inherited);
    }

    // Queues a value for an inherited component of exactly this type, or else makes a new one. An
    // inherited one is not put in made_ again, as it was listed there when it was made.
    void Add(SceneObject& object, const std::string& typeName, const ContentNode& value, List<Component*>& inherited) {
        const TypeInfo* type = types::Find(typeName);
        if (const auto known = std::ranges::find(inherited, type, &Component::type_); known != inherited.end()) {
            settings_.emplace_back(*known, &value);
            inherited.erase(known);
            return;
        }
        std::unique_ptr<Component> component = type ? type->MakeAs<Component>() : nullptr;
        if (!component) value.Fail(Format("there is no component '{}'{}", typeName, types::SuggestionFor(typeName)));
        made_.push_back(settings_.emplace_back(&object.Attach(std::move(component), type), &value));
    }

    // The node lives in nodes_ because settings_ keeps its address, and it carries the file and
    // line of `place` so that errors have a position.
    const ContentNode& NullAt(const ContentNode& place) {
        ContentNode& null = nodes_.emplace_back();
        null.file = place.file;
        null.line = place.line;
        return null;
    }

    SceneObject& FindObject(const std::string& path, const ContentNode& where, SceneObject& from,
                            SceneObject& root) const {
        const List<std::string> steps = Split(path, '/');
        // For "../Door/Handle" the walk starts at `from`, goes to its parent, searches for Door
        // below that, then for Handle below Door. A named step may match at any depth, not just
        // among direct children.
        SceneObject* object = steps[0] == "." || steps[0] == ".." ? &from : &root;
        for (const std::string& step : steps) {
            if (step == "..") {
                object = object->parent_;
                if (!object) where.Fail(Format("'{}' leads out of the template", path));
            } else if (!step.empty() && step != ".") {
                object = &FindBelow(*object, step, where);
            }
        }
        return *object;
    }

    /// Objects written in the file that asks come before those inside the templates it uses.
    SceneObject& FindBelow(SceneObject& top, const std::string& name, const ContentNode& where) const {
        List<Ref<SceneObject>> found = top.Subtree();
        std::erase_if(found, [&](const Ref<SceneObject>& object) { return object->name_ != name || object == &top; });
        const auto isForeign = [&](const Ref<SceneObject>& object) {
            return declaredIn_.at(object.Get()) != where.scope;
        };
        // Foreign objects are dropped only if one from the asking file matches; otherwise they
        // remain and the name can reach into a used template.
        if (!std::ranges::all_of(found, isForeign)) std::erase_if(found, isForeign);
        // The object itself comes last, so a child with the same name as its parent is preferred.
        if (found.empty() && top.name_ == name) return top;
        if (found.empty()) where.Fail(Format("there is no object '{}' in {}", name, top.name_));
        if (found.Count() > 1)
            where.Fail(Format("'{}' is ambiguous: {} or {}", name, found[0]->Path(), found[1]->Path()));
        return *found[0];
    }

    using Setting = std::pair<Component*, const ContentNode*>;
    // A deque, because growing at the end does not move the nodes that settings_ and made_ point
    // to.
    std::deque<ContentNode> nodes_;
    // Indexed by ContentNode::scope: the object that each expansion was applied to.
    List<SceneObject*> scopes_;
    std::map<const SceneObject*, int> declaredIn_;
    List<Setting> settings_;
    List<Setting> made_;
};

namespace {

List<Tracked*> ResolvePath(std::string_view path, const ContentNode& where, const LoadContext& context) {
    if (!context.builder) where.Fail("only a template can name an object");
    return context.builder->Resolve(path, where, *context.object);
}

/// "Path.Operation" or "Path.Operation(argument)".
Binding LoadBinding(const Codec* eventValue, const ContentNode& node, const LoadContext& context) {
    const std::string& text = node.Text("a call such as Door.SetActive(true)");
    const std::string call = text.substr(0, text.find('('));
    // Searched in the part before '(', so the dot in an argument such as 0.5 is not taken for the
    // separator. The last dot counts, as type names may contain dots too.
    const auto dot = call.rfind('.');
    if (dot == call.npos || (call != text && !text.ends_with(')')))
        node.FailExpected("a call such as Door.SetActive(true)");
    const std::string name = call.substr(dot + 1);

    Binding binding;
    // ".Open" has an empty path and means the object that is being loaded.
    for (Tracked* thing : ResolvePath(dot == 0 ? "." : call.substr(0, dot), node, context)) {
        const Operation* operation = types::FindOperation(*thing, name);
        if (!operation) continue;
        if (!binding.target) binding = {thing, operation, nullptr};
        // The object precedes its components in the list, so its own operation wins over theirs.
        // Among components, several of one type are accepted and the first is bound; different
        // types are ambiguous.
        if (binding.target.As<SceneObject>()) break;
        if (typeid(*thing) != typeid(*binding.target))
            node.Fail(Format("several components have '{0}': write Object:Component.{0}", name));
    }
    if (!binding.target) node.Fail(Format("nothing on '{}' has an operation '{}'", call.substr(0, dot), name));

    const Codec* wanted = binding.operation->argument;
    if (call == text) {
        // Without parentheses the argument stays null. That is accepted if the operation takes
        // none, or takes the very type that the event passes, which shows in the codecs having the
        // same address.
        if (wanted && wanted != eventValue) node.Fail(Format("{} needs an argument", name));
        return binding;
    }
    if (!wanted) node.Fail(Format("{} takes no argument", name));
    ContentNode argument = node;
    // For "Door.SetActive(true)" the call has 14 characters and the text 20, so 4 characters are
    // taken from position 15: "true".
    argument.text = text.substr(call.size() + 1, text.size() - call.size() - 2);
    // A list in brackets is still plain text here and has to be parsed into items before a codec
    // can read it as a sequence.
    if (argument.text.starts_with('['))
        argument.Blame([&] {
            argument.items = ContentNode::Parse(argument.text, Format("{}:{}", *node.file, node.line)).items;
            argument.kind = ContentNode::Kind::Sequence;
        });
    binding.argument = wanted->make();
    wanted->load(binding.argument.get(), argument, context);
    return binding;
}

}  // namespace

Tracked* codecs::ResolveInTemplate(const ContentNode& node, const LoadContext& context, const std::type_info& wanted,
                                   Filter fits) {
    // The first fit wins; if the path names no component, the object is tried before its
    // components.
    for (Tracked* thing : ResolvePath(node.Text("the name of an object"), node, context)) {
        if (fits(thing)) return thing;
    }
    node.Fail(Format("'{}' has no {}", node.text, TypeName(wanted)));
}

void codecs::LoadEvent(EventBase& event, const Codec* value, const ContentNode& node, const LoadContext& context) {
    // A later setting of the same event replaces the calls from the template instead of adding to
    // them.
    event.bindings.clear();
    if (node.IsScalar()) return event.bindings.push_back(LoadBinding(value, node, context));
    for (const ContentNode& call : node.Elements("a list of calls"))
        event.bindings.push_back(LoadBinding(value, call, context));
}

Template Template::Load(const std::string& key) { return Build(content::ParseKey(key), key); }

Template Template::Build(const ContentNode& file, const std::string& name) {
    Template built;
    built.root_ = TemplateBuilder().Build(file, NameOfKey(name));
    return built;
}

Template Template::FromContent(const ContentNode& node) {
    const ContentNode& file = FileNamedBy(node);
    { const Building probe(file, node); }  // fails here, where the loop closes, rather than at the top of the file
    // The probe has to be gone by now: Expand marks the file itself and would take a mark still
    // standing for a loop.
    return Build(file, node.AsKey());
}

bool Template::NeedsArguments(const ContentNode& file) {
    const ContentNode* params = file.Find("params");
    return params && std::ranges::count(params->items, kRequired, &ContentNode::text) > 0;
}

// Returns false if the key is taken, and the earlier entry stays.
bool Template::AddShorthand(std::string key, List<std::string> components) {
    return Shorthands().emplace(std::move(key), std::move(components)).second;
}
