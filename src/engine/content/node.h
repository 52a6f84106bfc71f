#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A fault in the content. Its message starts with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value of a YAML file, with the place it came from.
struct ContentNode {
    enum class Kind { Null, Scalar, Sequence, Map };

    Kind kind = Kind::Null;
    /// Its key, when it is an entry of a map.
    std::string key;
    std::string text;
    /// The elements of a sequence or the entries of a map, in order.
    std::vector<ContentNode> items;
    /// Relative to the content folder. Never freed.
    const std::string* file = nullptr;
    int line = 0;
    /// Which template instance the names in it are looked up in.
    int scope = 0;

    /// Throws `ContentError` on bad syntax or a repeated key. Any thread.
    static ContentNode Parse(const std::string& yaml, std::string_view fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsSequence() const { return kind == Kind::Sequence; }
    bool IsMap() const { return kind == Kind::Map; }
    /// A map's entry, or null.
    const ContentNode* Find(std::string_view entryKey) const;

    // These fail, saying what was `expected`, on a value of another kind. Null is an empty sequence or map.
    const std::string& Text(std::string_view expected = "a text") const;
    const std::vector<ContentNode>& Elements(std::string_view expected = "a list") const;
    const std::vector<ContentNode>& Entries(std::string_view expected = "a map") const;
    const ContentNode& Require(std::string_view entryKey) const;

    /// Its text as a content key: "./grass" lies beside this node's file, "props/grass" under the content folder.
    std::string AsKey() const;
    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void FailExpected(std::string_view expected) const;
    /// Runs `check`, and turns what it throws into a fault of this node.
    template <class Check>
    void Blame(Check check) const {
        try {
            check();
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }
};
