/*
 * Works out and caches a panel's short class name, and passes its show, hide and destroy requests
 * to UIManager.
 */
#include "framework/ui/BaseUI.h"

#include <typeinfo>

#include "engine/reflect/TypeRegistry.h"
#include "framework/reflection/TypeName.h"
#include "framework/ui/UIManager.h"

const std::string& BaseUI::ClassName() const {
    if (className_.empty()) {
        // For a type the registry does not know, typeid(*this) still names the derived panel,
        // because the class is polymorphic.
        if (const engine::TypeInfo* t = engine::TypeRegistry::TypeOf(*this))
            className_ = t->shortName();
        else
            className_ = DezureduzE::ShortNameOf(typeid(*this));
    }
    return className_;
}

void BaseUI::Show() { UIManager::Instance().Show(this, 4, true, true, {}); }
void BaseUI::Hide() { UIManager::Instance().Hide(this); }
void BaseUI::DestroySelf() { UIManager::Instance().DestroyUI(this); }
