/*
 * Converts texts between C++ and Java by way of a byte array and the methods of java.lang.String.
 * Each conversion works in a local frame of its own and clears any exception, so a failure shows
 * only in the result: an empty text or a null string.
 */
#include "host/jni/JavaTypes.h"

#include <jni.h>

namespace java {
namespace {

// Java's own converter does the work, so both sides agree on every odd sequence.
constexpr const char* kEncoding = "UTF-8";
// Enough for toString(), which makes the most: the array, the class, the encoding's name and the
// new string.
constexpr int kLocalReferences = 4;

}  // namespace

std::string toText(Env env, String string) {
    if (!string || env->PushLocalFrame(kLocalReferences) != JNI_OK) return {};
    const jmethodID getBytes =
        env->GetMethodID(env->GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(
        env->CallObjectMethod(string, getBytes, env->NewStringUTF(kEncoding)));
    std::string text;
    // After an exception there is no array to read.
    if (!env->ExceptionCheck()) {
        const jsize length = env->GetArrayLength(bytes);
        text.resize(length);
        env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(text.data()));
    }
    env->ExceptionClear();
    env->PopLocalFrame(nullptr);
    return text;
}

String toString(Env env, const std::string& text) {
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK) return nullptr;
    const auto length = static_cast<jsize>(text.size());
    jobject string = nullptr;
    if (const jbyteArray bytes = env->NewByteArray(length)) {
        env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
        const jclass type = env->FindClass("java/lang/String");
        const jmethodID construct = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
        string = env->NewObject(type, construct, bytes, env->NewStringUTF(kEncoding));
    }
    env->ExceptionClear();
    // Popping the frame frees the rest and gives the string a new reference in the caller's frame.
    return static_cast<String>(env->PopLocalFrame(string));
}

}  // namespace java
