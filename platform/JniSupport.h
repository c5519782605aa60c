#pragma once

#include <jni.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace slots::jni {

// The VM the library was loaded into and the JNI version JNI_OnLoad reported to it.
void storeVm(JavaVM* vm, jint version);
JavaVM* javaVm();
jint reportedVersion();

// When a Java exception is pending: logs it (with its description) under `where`, clears it and returns true.
bool clearException(JNIEnv* env, const char* where);

// A Java string as UTF-8, converted from its UTF-16 so that characters outside the BMP survive (JNI's own
// "modified UTF-8" encodes them as surrogate halves). A null string logs and gives nothing.
std::optional<std::string> toUtf8(JNIEnv* env, jstring text, const char* where);
// A new local Java string with the UTF-8 text; nullptr (logged) when Java could not make it.
jstring toJavaString(JNIEnv* env, const std::string& text, const char* where);
// A new local String[]; nullptr (logged) when Java could not make it.
jobjectArray toJavaStringArray(JNIEnv* env, const std::vector<std::string>& lines, const char* where);
// New local primitive arrays with the values; nullptr (logged) when Java could not make them.
jfloatArray toJavaFloatArray(JNIEnv* env, std::span<const float> values, const char* where);
jlongArray toJavaLongArray(JNIEnv* env, std::span<const int64_t> values, const char* where);
// The elements of a Java int[]; a null array logs and gives nothing.
std::optional<std::vector<int>> toInts(JNIEnv* env, jintArray array, const char* where);

}  // namespace slots::jni
