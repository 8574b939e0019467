// A library opened when it is first needed rather than linked: one that most runs need late or never, and that would
// otherwise be loaded, with all that it brings, before anything is drawn.
#pragma once

#include <dlfcn.h>
#include <fmt/format.h>

#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

namespace frelbix {

// Opens `file` and fills in each of the table's functions from its name: `functions` holds pairs of a name in the
// library and the member of `Table` that takes it. None, with the reason in `error`, if the file or one of the
// functions cannot be found.
template <class Table, class Functions>
std::optional<Table> LoadFunctions(const char* file, const Functions& functions, std::string& error) {
    void* const handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error = dlerror();
        return std::nullopt;
    }
    Table table{};
    std::string missing;
    const auto find = [&](const auto& entry) {
        auto& function = table.*entry.second;
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, entry.first));
        if (!function && missing.empty()) missing = entry.first;
    };
    std::apply([&](const auto&... entry) { (find(entry), ...); }, functions);
    if (missing.empty()) return table;
    error = fmt::format("{} has no {}", file, missing);
    return std::nullopt;
}

// The same on the first call, kept for the rest of the process: the library is never closed, since what it made may
// outlive whoever asked first. Null if it could not be loaded, with the reason in `error` on every call.
template <class Table, class Functions>
const Table* LoadOnce(const char* file, const Functions& functions, std::string& error) {
    static std::string reason;
    static const std::optional<Table> table = LoadFunctions<Table>(file, functions, reason);
    error = reason;
    return table ? &*table : nullptr;
}

}  // namespace frelbix
