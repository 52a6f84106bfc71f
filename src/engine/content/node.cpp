/*
 * Turns YAML text into a tree of `ContentNode` and gives the checked access to it that the loading
 * code uses. `Parse` lets yaml-cpp send its events to a `TreeBuilder`, which keeps unfinished
 * lists and maps on a stack and hangs each node into its parent once complete. Nodes carry their
 * file and line, so `Fail`, where the accessors' complaints end up, can say where the fault lies.
 */
#include "engine/content/node.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/text.h"

namespace {

/// Far more than any scene of the game holds; aliases that expand past it are a trap, not content.
constexpr std::size_t kMostNodes = 250'000;

// Counts the node itself and everything below it: `[a, [b]]` gives 4. Keys of maps are no nodes of
// the finished tree and are left out.
std::size_t CountNodes(const ContentNode& node) {
    std::size_t count = 1;
    for (const ContentNode& item : node.items) count += CountNodes(item);
    return count;
}

// Gives one lasting pointer per name. A set never moves its strings when it grows, so nodes can
// keep the pointer; the lock is there because `Parse` may run on several threads.
const std::string* Intern(std::string_view fileName) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;
    const std::scoped_lock lock(mutex);
    return &*names.emplace(fileName).first;
}

class TreeBuilder final : public YAML::EventHandler {
public:
    // The file is set before any event arrives, so that even the null root of an empty document
    // can report a fault.
    explicit TreeBuilder(const std::string* file) { root.file = file; }
    ContentNode root;

private:
    using Kind = ContentNode::Kind;
    using Anchor = YAML::anchor_t;
    // A list or map whose end has not been reached. `key` is set between reading a map's key and
    // its value.
    struct Open {
        ContentNode node;
        Anchor anchor;
        std::optional<std::string> key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, Anchor anchor) override { Add(Make(Kind::Null, mark), anchor); }
    // An anchor is recorded only once its node is complete, so `&a [*a]` finds nothing and fails.
    // The size is charged before the copy is made: a list of ten scalars counts as 11, so ten
    // aliases to it add 110.
    void OnAlias(const YAML::Mark& mark, Anchor anchor) override {
        if (!anchored_.contains(anchor)) Make(Kind::Null, mark).Fail("an alias inside its own anchor");
        Count(mark, anchoredNodes_[anchor]);
        Add(anchored_[anchor], YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, Anchor anchor, const std::string& value) override {
        ContentNode node = Make(Kind::Scalar, mark);
        node.text = value;
        Add(std::move(node), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, Anchor anchor,
                         YAML::EmitterStyle::value) override {
        open_.push_back({Make(Kind::Sequence, mark), anchor, {}});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, Anchor anchor, YAML::EmitterStyle::value) override {
        open_.push_back({Make(Kind::Map, mark), anchor, {}});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    ContentNode Make(Kind kind, const YAML::Mark& mark) {
        Count(mark, 1);
        ContentNode node;
        node.kind = kind;
        node.file = root.file;
        node.line = mark.line + 1;
        return node;
    }

    // The node leaves the stack first, so that `Add` sees its parent on top.
    void Close() {
        Open closed = open_.RemoveAt(open_.Count() - 1);
        Add(std::move(closed.node), closed.anchor);
    }

    /// Every node counts as often as aliases repeat it.
    void Count(const YAML::Mark& mark, std::size_t nodes) {
        nodes_ += nodes;
        if (nodes_ <= kMostNodes) return;
        ContentNode where;
        where.file = root.file;
        where.line = mark.line + 1;
        where.Fail(Format("this expands to more than {} entries", kMostNodes));
    }

    // Places a complete node: as the root if nothing is open, as the pending key of a map that has
    // none, or else as an item. The anchored copy is taken before `node.key` is set, so each alias
    // gets the key of its own place.
    void Add(ContentNode node, Anchor anchor) {
        if (anchor != YAML::NullAnchor) {
            anchoredNodes_[anchor] = CountNodes(node);
            anchored_[anchor] = node;
        }
        if (open_.empty()) {
            root = std::move(node);
            return;
        }
        Open& parent = open_.back();
        if (parent.node.IsMap() && !parent.key) {
            parent.key = node.Text("a name as the key");
            keyLine_ = node.line;
            if (parent.node.Find(*parent.key)) node.Fail(Format("'{}' is given twice", *parent.key));
            return;
        }
        // A value left out is reported at its key's line. One `keyLine_` is enough, as such a null
        // follows its key directly, with no nested map in between.
        if (parent.key && node.IsNull()) node.line = keyLine_;
        // Taking the key out makes the map read its next node as a key again. Elements of a list
        // get an empty key.
        node.key = std::exchange(parent.key, std::nullopt).value_or("");
        parent.node.items.push_back(std::move(node));
    }

    List<Open> open_;
    std::map<Anchor, ContentNode> anchored_;
    std::map<Anchor, std::size_t> anchoredNodes_;
    std::size_t nodes_ = 0;
    int keyLine_ = 0;
};

}  // namespace

// Reads only the first document of the text. yaml-cpp counts lines from 0, hence the 1 added. A
// `ContentError` thrown by the builder passes through unchanged.
ContentNode ContentNode::Parse(const std::string& yaml, std::string_view fileName) {
    TreeBuilder builder(Intern(fileName));
    std::istringstream stream(yaml);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError(Format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
    return std::move(builder.root);
}

const ContentNode* ContentNode::Find(std::string_view entryKey) const {
    const auto found = std::ranges::find(items, entryKey, &ContentNode::key);
    return IsMap() && found != items.end() ? &*found : nullptr;
}

const std::string& ContentNode::Text(std::string_view expected) const {
    if (!IsScalar()) FailExpected(expected);
    return text;
}

const std::vector<ContentNode>& ContentNode::Elements(std::string_view expected) const {
    if (!IsSequence() && !IsNull()) FailExpected(expected);
    return items;
}

const std::vector<ContentNode>& ContentNode::Entries(std::string_view expected) const {
    if (!IsMap() && !IsNull()) FailExpected(expected);
    return items;
}

// An entry written without a value counts as present and comes back as a null node. A missing one
// is reported at the map's own line.
const ContentNode& ContentNode::Require(std::string_view entryKey) const {
    const ContentNode* entry = Find(entryKey);
    if (!entry) Fail(Format("'{}' is missing", entryKey));
    return *entry;
}

// Only a leading dot makes the name relative: `../sheep` in `levels/farm/level.yaml` becomes
// `levels/sheep`. Other names are returned as written.
std::string ContentNode::AsKey() const {
    if (!Text("a name in the content folder").starts_with('.')) return text;
    return (std::filesystem::path(*file).parent_path() / text).lexically_normal().string();
}

void ContentNode::Fail(std::string_view problem) const {
    throw ContentError(Format("{}:{}: {}", *file, std::max(line, 1), problem));
}

// For an entry `lid` holding the text 3 where a list is wanted, the message ends in `lid: expected
// a list, found '3'`.
void ContentNode::FailExpected(std::string_view expected) const {
    const std::string found = IsScalar() ? Format("'{}'", text)
                              : IsNull() ? "nothing"
                              : IsMap()  ? "a map"
                                         : Format("a list of {}", items.size());
    Fail(Format("{}expected {}, found {}", key.empty() ? "" : key + ": ", expected, found));
}
