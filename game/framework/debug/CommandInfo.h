#pragma once
// Debug console commands. A command is a class derived from DebugCommand, registered by class
// name with CommandInfo::Register; the debug command service collects every registered one
// under the name its CommandInfo gives.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/TypeRegistry.h"

namespace DezureduzE {

class CommandInfo {
public:
    explicit CommandInfo(std::string name, std::optional<std::string> help = std::nullopt)
        : _name(std::move(name)), _help(std::move(help)) {}

    const std::string& Name() const { return _name; }
    const std::optional<std::string>& Help() const { return _help; }

    // Registers a command class by its class name ("Namespace.Class").
    template <class T>
    static void Register(std::string className);
    // Class names of the registered commands, in registration order.
    static std::vector<std::string> RegisteredClasses();

private:
    static void AddClass(std::string className);

    std::string _name;
    std::optional<std::string> _help;
};

class DebugCommand {
public:
    virtual ~DebugCommand() = default;
    virtual CommandInfo Info() const = 0;
    // Words after the command name, one per parameter; a missing word is nullopt, surplus words
    // are not passed.
    virtual int ParameterCount() const = 0;
    virtual void Invoke(const std::vector<std::optional<std::string>>& args) = 0;
};

template <class T>
void CommandInfo::Register(std::string className) {
    static_assert(std::is_base_of_v<DebugCommand, T>);
    engine::TypeRegistry::Register<T, DebugCommand>(className);
    AddClass(std::move(className));
}

} // namespace DezureduzE
