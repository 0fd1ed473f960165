#include "engine/Name.h"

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
    const Table& table = Names();
    const auto found = table.ids.find(text);
    if (found == table.ids.end()) return std::nullopt;
    return Name(found->second, &table.texts[found->second]);
}

std::ostream& operator<<(std::ostream& out, const Name& name) { return out << name.str(); }

}  // namespace eng
