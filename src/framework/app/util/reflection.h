#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/scope.h"

namespace plummet {

// Tables of the classes that derive from a base. The application declares them; whoever needs "every
// presenter" or "the game's adapter" reads them here, without knowing the layers above.
class ReflectionUtils {
 public:
  template <class Base>
  struct Class {
    std::type_index type;
    std::unique_ptr<Base> (*make)();
  };

  template <class Base, class... Derived>
  static void Declare() {
    (Table<Base>().push_back({typeid(Derived), &Make<Base, Derived>}), ...);
  }

  // In order of declaration.
  template <class Base>
  static std::vector<Class<Base>> GetSubClassName() {
    return Table<Base>();
  }

  template <class Interface>
  static std::vector<Class<Interface>> GetIntefaceName() {
    return Table<Interface>();
  }

  // With its namespaces, joined by points.
  static std::string FullName(const std::type_info& type);

 private:
  template <class Base>
  static std::vector<Class<Base>>& Table() {
    return Single<std::vector<Class<Base>>>();
  }

  template <class Base, class Derived>
  static std::unique_ptr<Base> Make() {
    return std::make_unique<Derived>();
  }
};

}  // namespace plummet
