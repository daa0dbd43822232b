/*
 * Looks up classes, methods and fields by name and turns a miss into an exception that names it. A
 * call goes through Invoke(), which may write it to the journal before running the boxed body; the
 * classes live in one shared registry.
 */
#include "platform/native/java.h"

#include <nlohmann/json.hpp>

#include "platform/core/data/json_fwd.h"
#include "platform/core/journal.h"
#include "platform/core/scope.h"

namespace plummet {
namespace {

// An object is shown by the name of its class.
std::string ToJsonArray(const JavaArgs& args) {
  Json array = Json::array();
  for (const JavaValue& arg : args) {
    std::visit(
        [&]<class T>(const T& value) {
          if constexpr (std::is_same_v<T, std::monostate>) {
            array.push_back(nullptr);
          } else if constexpr (std::is_same_v<T, JavaRef>) {
            // An empty reference is written as null, just like the null value.
            array.push_back(value ? Json(value->ClassName()) : Json());
          } else {
            array.push_back(value);
          }
        },
        arg);
  }
  // Text that is not valid UTF-8 gets replacement characters, where the default would throw.
  return array.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

JavaValue JavaObject::Invoke(const std::string& method, const JavaArgs& args) const {
  const auto found = methods_.find(method);
  if (found == methods_.end()) throw std::runtime_error("no method " + className_ + "." + method);
  // Recorded before the body runs, so calls made from inside it follow in the journal and one that
  // throws is still there. An unknown method is not recorded.
  if (recordsCalls_ && Journal::IsKept())
    Journal::Add({Journal::Entry::Kind::Native, method, ToJsonArray(args)});
  return found->second(args);
}

const JavaValue& JavaObject::FieldValue(const std::string& name) const {
  const auto found = fields_.find(name);
  if (found == fields_.end()) throw std::runtime_error("no field " + className_ + "." + name);
  return found->second;
}

// Covers a wrong number of arguments as well as a wrong type. Numbers are not converted: an
// int64_t passed for an int ends here.
void JavaObject::ThrowMismatch(const std::string& member) {
  throw std::runtime_error("the values do not fit the signature of " + member);
}

JavaObject& Java::Declare(const std::string& className) {
  // Declaring a name again gives back the same object with its members. The reference stays good
  // while more classes are added, as map entries do not move.
  return Single<Java>().classes_.try_emplace(className, className).first->second;
}

const JavaObject& Java::Class(const std::string& className) {
  const auto& classes = Single<Java>().classes_;
  const auto found = classes.find(className);
  if (found == classes.end()) throw std::runtime_error("no class \"" + className + "\"");
  return found->second;
}

JavaRef Java::NewProxy(const std::string& interfaceName) {
  // Going through Class() makes an undeclared interface throw. The proxy takes over only the name;
  // its methods are for the caller to define.
  return std::make_shared<JavaObject>(Class(interfaceName).ClassName());
}

}  // namespace plummet
