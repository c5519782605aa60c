#include <jni.h>

#include "platform/JniSupport.h"

// Called by the VM on the thread that loads the library.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    slots::jni::storeVm(vm, JNI_VERSION_1_4);
    return JNI_VERSION_1_4;
}
