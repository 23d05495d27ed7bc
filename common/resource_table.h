#pragma once
// The table of built-in resources that a program carries. The build generates it (with the
// bytes) for programs that embed resources; programs without any simply have no table.
#include <cstddef>
#include <cstdint>

namespace common {

struct ResourceEntry {
    const char* type;
    const char* name;
    const uint8_t* data;
    size_t size;
};

}  // namespace common

extern "C" {
// Weak: left undefined (null) in programs that embed no resources.
extern const common::ResourceEntry puntal_resource_table[] __attribute__((weak));
extern const size_t puntal_resource_count __attribute__((weak));
}
