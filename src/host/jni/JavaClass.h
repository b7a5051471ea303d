// One class of the Java host, whose methods are called by name. The signature follows from the
// types of the call. A method that is missing is logged once; one that throws is logged and its
// exception cleared; either way the call gives no answer. No local reference outlives a call.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "host/jni/JavaTypes.h"

struct _jmethodID;

namespace java {

using Void = std::monostate;
using Value = std::variant<Void, bool, int, float, double, std::string>;

class JavaClass {
public:
    // Looks the class up at once, on a thread whose class loader knows it. With an `instance`,
    // calls go to that object's methods, and otherwise to static ones.
    JavaClass(Env env, std::string path, Object instance = nullptr);
    JavaClass(const JavaClass&) = delete;
    ~JavaClass();

    template <class Result = Void, class... Arguments>
    std::optional<Result> call(const char* name, const Arguments&... arguments) {
        const auto answer = invoke(name, Result{}, {Value(arguments)...});
        return answer ? std::optional(std::get<Result>(*answer)) : std::nullopt;
    }

private:
    // `result` is any value of the type to be answered.
    std::optional<Value> invoke(const char* name, const Value& result,
                                std::initializer_list<Value> arguments);
    _jmethodID* findMethod(Env env, const char* name, const std::string& signature);
    Env threadEnv() const;

    std::string path;
    JavaVM_* machine = nullptr;
    Class type = nullptr;
    Object object = nullptr;
    std::map<std::string, _jmethodID*> methods;  // by name and signature; null when missing
};

}  // namespace java
