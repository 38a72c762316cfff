#pragma once
// Joins the engine modules to a program: the frame hooks of input, UI and drawing, and the
// creatable types of each module (TypeRegistry). Call once at start-up, after Screen::SetSize and
// before scenes load; calling it again (after TypeRegistry::Clear) registers the types again and
// leaves the hooks as they are.
namespace engine {

void InstallModules();

} // namespace engine
