/*
 * Looks up a resource by type and name with a linear scan of the table, ignoring ASCII case in
 * both; the first match wins and a miss gives an empty span.
 */
#include "platform/resources.h"

#include "platform/resource_table.h"

#include <string_view>

namespace platform {

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::span<const uint8_t> findResource(const char* type, const char* name) {
    // Tests the count's address, not its value: a count of 0 passes and the loop finds nothing.
    if (!type || !name || !puntal_resource_table || !&puntal_resource_count) return {};
    for (size_t i = 0; i < puntal_resource_count; ++i) {
        const ResourceEntry& e = puntal_resource_table[i];
        if (sameIgnoringCase(e.type, type) && sameIgnoringCase(e.name, name)) return {e.data, e.size};
    }
    return {};
}

}  // namespace platform
