// The Java interface's handle types, declared so that headers need not include all of it.
#pragma once

#include <string>

struct JavaVM_;
struct JNIEnv_;
class _jclass;
class _jobject;
class _jstring;

namespace java {

using Env = JNIEnv_*;
using Class = _jclass*;
using Object = _jobject*;
using String = _jstring*;

// These convert true UTF-8. The interface's own "UTF" functions speak a dialect that mangles
// characters beyond the basic plane. What is not valid becomes the replacement character.

// A null string gives the empty text.
std::string toText(Env env, String string);
// A new local reference.
String toString(Env env, const std::string& text);

}  // namespace java
