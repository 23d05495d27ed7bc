/*
 * Finds an embedded resource by a linear scan of the table, where the first match wins.
 */
#include "common/resources.h"

#include "common/ascii.h"
#include "common/resource_table.h"

namespace common {

std::span<const uint8_t> findResource(const char* type, const char* name) {
    // The address of the weak count is tested before its value is read.
    if (!type || !name || !puntal_resource_table || !&puntal_resource_count) return {};
    for (size_t i = 0; i < puntal_resource_count; ++i) {
        const ResourceEntry& e = puntal_resource_table[i];
        if (sameIgnoringAsciiCase(e.type, type) && sameIgnoringAsciiCase(e.name, name))
            return {e.data, e.size};
    }
    return {};
}

}  // namespace common
