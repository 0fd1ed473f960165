#include "engine/Name.h"

#include <array>
#include <cstdint>
#include <deque>
#include <ostream>
#include <unordered_map>

namespace eng {

namespace {

// Texts by id; a deque never moves what it holds, so names may point into it.
struct Table {
    std::deque<std::string> texts;
    std::unordered_map<std::string_view, uint32_t> ids;
};

Table& Names() {
    static Table table;
    return table;
}

// Look-ups made every frame pass the same few literals: the last answer found for each address
// is kept, and its text compared before it is used, since an address may later hold other text.
// Names are never taken out of the table, so a kept answer stays right.
struct Recent {
    const char* data = nullptr;
    uint32_t id = 0;
    const std::string* text = nullptr;
};
constexpr int kRecentBits = 8;
std::array<Recent, size_t{1} << kRecentBits> recent;

// Literals lie a few bytes apart, so every bit of the address takes part in choosing the slot.
Recent& RecentFor(std::string_view text) {
    const uint64_t spread = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(text.data())) * 0x9E3779B97F4A7C15ULL;
    return recent[spread >> (64 - kRecentBits)];
}

}  // namespace

Name::Name(std::string_view text) {
    Table& table = Names();
    if (const auto found = table.ids.find(text); found != table.ids.end()) {
        id_ = found->second;
        text_ = &table.texts[found->second];
        return;
    }
    id_ = static_cast<uint32_t>(table.texts.size());
    text_ = &table.texts.emplace_back(text);
    table.ids.emplace(*text_, id_);
}

std::optional<Name> Name::Find(std::string_view text) {
    Recent& kept = RecentFor(text);
    if (kept.data == text.data() && kept.text && *kept.text == text) return Name(kept.id, kept.text);
    const Table& table = Names();
    const auto found = table.ids.find(text);
    if (found == table.ids.end()) return std::nullopt;
    kept = {text.data(), found->second, &table.texts[found->second]};
    return Name(found->second, kept.text);
}

std::ostream& operator<<(std::ostream& out, const Name& name) { return out << name.str(); }

}  // namespace eng
