/*
 * Calls Java methods by name, deriving the JNI signature from the C++ types of the arguments and
 * the result. A call finds this thread's Env, looks the method up in a cache, converts the
 * arguments inside a local frame, and picks the JNI function by the result's type. Exceptions are
 * dealt with before it returns, since a pending one would make further JNI calls illegal. An empty
 * optional means that there was no answer, while a void method that succeeded answers with Void.
 */
#include "host/jni/JavaClass.h"

#include <jni.h>

#include <vector>

#include "base/Log.h"

namespace java {
namespace {

// The notation for each of Value's types, in their order.
constexpr const char* kTypeCodes[] = {"V", "Z", "I", "F", "D", "Ljava/lang/String;"};
// Catches a type added to Value without a code, but not a change of order.
static_assert(std::size(kTypeCodes) == std::variant_size_v<Value>);

// A call with a text and an int that answers a bool gives "(Ljava/lang/String;I)Z".
std::string signatureOf(const Value& result, std::initializer_list<Value> arguments) {
    std::string signature = "(";
    for (const Value& argument : arguments) signature += kTypeCodes[argument.index()];
    return signature + ')' + kTypeCodes[result.index()];
}

// A text becomes a new local reference, which the frame pushed by invoke() releases.
struct ToJava {
    jvalue operator()(Void) const { return {}; }
    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(float fraction) const { return {.f = fraction}; }
    jvalue operator()(double fraction) const { return {.d = fraction}; }
    jvalue operator()(const std::string& text) const { return {.l = toString(env, text)}; }

    Env env;
};

// Makes a call with the function that fits the type of the result.
struct Call {
    // Takes both forms of the JNI function and uses the static one when there is no object.
    template <class Result>
    Result make(Result (JNIEnv::*onObject)(jobject, jmethodID, const jvalue*),
                Result (JNIEnv::*onClass)(jclass, jmethodID, const jvalue*)) const {
        return object ? (env->*onObject)(object, method, arguments)
                      : (env->*onClass)(type, method, arguments);
    }

    Value operator()(Void) const {
        make(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA);
        return {};
    }
    Value operator()(bool) const {
        // The comparison makes a real bool. A bare jboolean is an unsigned char, which Value would
        // store as an int, and call<bool>() could not get it back.
        return make(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA) != JNI_FALSE;
    }
    Value operator()(int) const {
        return make(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA);
    }
    Value operator()(float) const {
        return make(&JNIEnv::CallFloatMethodA, &JNIEnv::CallStaticFloatMethodA);
    }
    Value operator()(double) const {
        return make(&JNIEnv::CallDoubleMethodA, &JNIEnv::CallStaticDoubleMethodA);
    }
    Value operator()(const std::string&) const {
        const jobject string = make(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA);
        // The check must come first: toText() makes JNI calls and clears exceptions, so it would
        // hide the one that invoke() looks for.
        return env->ExceptionCheck() ? "" : toText(env, static_cast<jstring>(string));
    }

    Env env;
    jclass type;
    jobject object;
    jmethodID method;
    const jvalue* arguments;
};

}  // namespace

JavaClass::JavaClass(Env env, std::string classPath, Object instance) : path(std::move(classPath)) {
    env->GetJavaVM(&machine);
    const jclass found = env->FindClass(path.c_str());
    // A class that is not found leaves an exception pending. It is dropped here, type stays null,
    // and each method then counts as missing.
    env->ExceptionClear();
    if (!found) return;
    // The local reference ends with the native method that is running, so a global one is kept for
    // later calls.
    type = static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);
    if (instance) object = env->NewGlobalRef(instance);
}

JavaClass::~JavaClass() {
    const Env env = threadEnv();
    if (env && type) env->DeleteGlobalRef(type);
    if (env && object) env->DeleteGlobalRef(object);
}

// Null on a thread that Java does not know; the app's main thread is one of the host's.
Env JavaClass::threadEnv() const {
    void* env = nullptr;
    machine->GetEnv(&env, JNI_VERSION_1_6);
    return static_cast<Env>(env);
}

jmethodID JavaClass::findMethod(Env env, const char* name, const std::string& signature) {
    // The signature is part of the key, so overloads get entries of their own. A null entry marks
    // a method already looked for in vain, which keeps the warning to one.
    const auto [entry, isNew] = methods.try_emplace(name + signature, nullptr);
    if (!isNew) return entry->second;
    if (type) {
        entry->second = object ? env->GetMethodID(type, name, signature.c_str())
                               : env->GetStaticMethodID(type, name, signature.c_str());
        env->ExceptionClear();
    }
    if (!entry->second) logWarning("the host lacks {}.{}{}", path, name, signature);
    return entry->second;
}

std::optional<Value> JavaClass::invoke(const char* name, const Value& result,
                                       std::initializer_list<Value> arguments) {
    const Env env = threadEnv();
    const jmethodID method = env ? findMethod(env, name, signatureOf(result, arguments)) : nullptr;
    if (!method) return std::nullopt;

    std::optional<Value> answer;
    // Room for one reference per argument and one for the result.
    if (env->PushLocalFrame(static_cast<jint>(arguments.size()) + 1) == JNI_OK) {
        std::vector<jvalue> values;
        for (const Value& argument : arguments) values.push_back(std::visit(ToJava{env}, argument));
        // Only the type held by result matters here; its value is ignored.
        answer = std::visit(Call{env, type, object, method, values.data()}, result);
        env->PopLocalFrame(nullptr);
    }
    // Also reached when the frame could not be pushed, which leaves an exception pending as well.
    if (!env->ExceptionCheck()) return answer;
    logWarning("the host's {}.{} threw an exception", path, name);
    env->ExceptionDescribe();
    env->ExceptionClear();
    return std::nullopt;
}

}  // namespace java
