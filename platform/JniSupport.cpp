/*
 * Converts strings and arrays between Java and C++, turns pending Java exceptions into log lines,
 * and keeps the VM and JNI version recorded at library load. The converters share one pattern:
 * make the JNI call, let clearException deal with a failure, then return null or an empty
 * optional. The caller's `where` text labels the log line. Reporting an exception itself needs a
 * string conversion, so the lowest-level helper leaves exceptions alone and the public functions
 * handle them.
 */
#include "platform/JniSupport.h"

#include <cstdint>
#include <span>

#include "engine/Log.h"
#include "platform/Utf16.h"

namespace slots::jni {
namespace {

// Null and 0 until storeVm runs from JNI_OnLoad.
JavaVM* storedVm = nullptr;
jint storedVersion = 0;

// Converts without handling exceptions, so that it also serves while one is being reported; a failure
// leaves the exception pending and gives an empty string.
std::string utf8Of(JNIEnv* env, jstring text) {
    // The length counts UTF-16 units, not characters: U+1F600 is the pair D83D DE00 and counts as
    // 2. It is needed because the characters from GetStringChars need not end in a zero.
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) return {};
    std::string out = utf16ToUtf8(std::span<const std::uint16_t>(chars, static_cast<size_t>(length)));
    // Each successful GetStringChars must be paired with a release, or the VM may keep the string
    // pinned or its copy allocated.
    env->ReleaseStringChars(text, chars);
    return out;
}

// The exception's toString(), or a placeholder when even that fails.
std::string describe(JNIEnv* env, jthrowable thrown) {
    std::string description = "(no description)";
    jclass type = env->GetObjectClass(thrown);
    jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    env->DeleteLocalRef(type);
    if (!toString) {
        env->ExceptionClear();
        return description;
    }
    // toString() is ordinary Java code that can throw too; in that case the placeholder stays.
    auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    } else if (text) {
        description = utf8Of(env, text);
        // Clears a failure inside utf8Of, so that describe returns with nothing pending; the
        // description is then empty.
        env->ExceptionClear();
    }
    if (text) env->DeleteLocalRef(text);
    return description;
}

}  // namespace

void storeVm(JavaVM* vm, jint version) {
    storedVm = vm;
    storedVersion = version;
}

JavaVM* javaVm() { return storedVm; }

jint reportedVersion() { return storedVersion; }

bool clearException(JNIEnv* env, const char* where) {
    if (!env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    // Clearing comes before describe, since most JNI calls are not allowed while an exception is
    // pending. The local reference `thrown` keeps the object usable afterwards.
    env->ExceptionClear();
    gx::log("%s: Java exception: %s", where, describe(env, thrown).c_str());
    env->DeleteLocalRef(thrown);
    return true;
}

std::optional<std::string> toUtf8(JNIEnv* env, jstring text, const char* where) {
    if (!text) {
        gx::log("%s: a null string was passed", where);
        return std::nullopt;
    }
    std::string out = utf8Of(env, text);
    // utf8Of gives an empty string both for "" and for a failure; the pending exception tells them
    // apart.
    if (clearException(env, where)) return std::nullopt;
    return out;
}

jstring toJavaString(JNIEnv* env, const std::string& text, const char* where) {
    const std::vector<std::uint16_t> units = utf8ToUtf16(text);
    // The size is in UTF-16 units, not UTF-8 bytes: "é" is two bytes in `text` but one unit here.
    jstring result = env->NewString(units.data(), static_cast<jsize>(units.size()));
    if (clearException(env, where)) return nullptr;
    return result;
}

jobjectArray toJavaStringArray(JNIEnv* env, const std::vector<std::string>& lines, const char* where) {
    jclass stringClass = env->FindClass("java/lang/String");
    if (clearException(env, where) || !stringClass) return nullptr;
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(lines.size()), stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    if (clearException(env, where) || !array) return nullptr;
    for (size_t i = 0; i < lines.size(); ++i) {
        jstring line = toJavaString(env, lines[i], where);
        // A failure midway still returns the array. If the second of three lines fails, Java gets
        // the first line followed by two nulls.
        if (!line) break;
        env->SetObjectArrayElement(array, static_cast<jsize>(i), line);
        // Deleted on each pass, so the number of live local references does not grow with the
        // number of lines.
        env->DeleteLocalRef(line);
        if (clearException(env, where)) break;
    }
    return array;
}

jfloatArray toJavaFloatArray(JNIEnv* env, std::span<const float> values, const char* where) {
    const jsize length = static_cast<jsize>(values.size());
    jfloatArray array = env->NewFloatArray(length);
    if (clearException(env, where) || !array) return nullptr;
    // jfloat is float, so the values are copied straight from the span.
    env->SetFloatArrayRegion(array, 0, length, values.data());
    return array;
}

jlongArray toJavaLongArray(JNIEnv* env, std::span<const int64_t> values, const char* where) {
    const jsize length = static_cast<jsize>(values.size());
    jlongArray array = env->NewLongArray(length);
    if (clearException(env, where) || !array) return nullptr;
    // int64_t and jlong have the same width but may be distinct types, so a pointer to one cannot
    // simply stand in for the other; hence the copy.
    std::vector<jlong> converted(values.begin(), values.end());
    env->SetLongArrayRegion(array, 0, length, converted.data());
    return array;
}

std::optional<std::vector<int>> toInts(JNIEnv* env, jintArray array, const char* where) {
    if (!array) {
        gx::log("%s: a null array was passed", where);
        return std::nullopt;
    }
    // Sized from the Java array, which keeps the region copy below in bounds. An empty array gives
    // an empty vector, unlike a null one.
    std::vector<jint> elements(static_cast<size_t>(env->GetArrayLength(array)));
    env->GetIntArrayRegion(array, 0, static_cast<jsize>(elements.size()), elements.data());
    if (clearException(env, where)) return std::nullopt;
    return std::vector<int>(elements.begin(), elements.end());
}

}  // namespace slots::jni
