/*
 * Holds the parts of Singleton that need no template: they get the class as a type_info and turn
 * it into a readable name for nodes and log lines.
 */
#include "core/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/node.h"
#include "platform/log.h"

namespace frelbix {

std::string ClassName(const std::type_info& type) {
    // The demangler allocates with malloc, so the result is released with free. On failure it
    // returns null and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    const std::size_t scope = name.rfind("::");
    // "frelbix::GameManager" becomes "GameManager"; a name without a scope is returned whole.
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

Ref<Node> CreateSingletonNode(const std::type_info& type) {
    return Node::Create("(singleton) " + ClassName(type));
}

void WarnSingletonAfterQuit(const std::type_info& type) {
    Log::Warning(
        "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
        ClassName(type));
}

// Just logs; Singleton::Find then goes on with the first component found.
void ReportDuplicateSingleton() {
    Log::Error(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
        "might fix it.");
}

}  // namespace frelbix
