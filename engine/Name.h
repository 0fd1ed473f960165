// An object's name or tag, held once for the whole run: each text gets one id, so two names
// compare as two integers, while a name still reads, compares and prints as its text.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Name {
public:
    Name() : Name(std::string_view{}) {}
    explicit Name(std::string_view text);
    Name& operator=(std::string_view text) { return *this = Name(text); }

    // The name with this text if any object was ever given it; looking up adds nothing.
    static std::optional<Name> Find(std::string_view text);

    const std::string& str() const { return *text_; }
    operator const std::string&() const { return *text_; }
    operator std::string_view() const { return *text_; }
    bool empty() const { return text_->empty(); }
    bool starts_with(std::string_view prefix) const { return text_->starts_with(prefix); }

    bool operator==(const Name& other) const { return id_ == other.id_; }
    friend bool operator==(const Name& name, std::string_view text) { return *name.text_ == text; }
    friend std::ostream& operator<<(std::ostream& out, const Name& name);

private:
    Name(uint32_t id, const std::string* text) : id_(id), text_(text) {}
    uint32_t id_;
    const std::string* text_;
};

}  // namespace eng
