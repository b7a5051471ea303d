// The host on a tablet: three Java classes, reached through the Java Native Interface.
#pragma once

#include <memory>

#include "host/Host.h"
#include "host/StateFolder.h"
#include "host/jni/JavaTypes.h"

// To be called inside a native method of the activity, where its classes can be found.
std::shared_ptr<Host> makeJavaHost(java::Env env, java::Object activity, const Modes& modes);
