// JniHost: each host method is one GetStaticMethodID and one Call*StaticMethod, with every
// local reference deleted before returning, since the game's main thread never returns to Java.
#include "bridge/android/JniHost.h"

#include "bridge/android/JniStrings.h"
#include "engine/core/Log.h"

namespace snack {
namespace {

// Detaches, at its exit, a thread that a call had to attach.
struct ThreadDetacher {
    // Stays null until env() fills it in.
    JavaVM* vm = nullptr;
    ~ThreadDetacher() {
        // This runs when the thread ends. Only a thread that env() attached itself owns a
        // detacher, so threads that Java created, or that were attached elsewhere, are never
        // detached here.
        if (vm) vm->DetachCurrentThread();
    }
};

// The Android headers declare the first parameter of AttachCurrentThread as JNIEnv**, the desktop
// JDK as void**, so each platform needs its own call to compile.
jint attach(JavaVM* vm, JNIEnv** env) {
#ifdef __ANDROID__
    return vm->AttachCurrentThread(env, nullptr);
#else
    return vm->AttachCurrentThread(reinterpret_cast<void**>(env), nullptr);
#endif
}

}  // namespace

JniHost::JniHost(JavaVM* vm, const char* className) : vm_(vm), className_(className) {
    // The result can be dropped: a failed lookup leaves hostClass_ null, and the next find() tries
    // again.
    if (JNIEnv* env = this->env()) (void)hostClass(env);
}

JniHost::~JniHost() {
    if (!hostClass_) return;
    // A global reference keeps the class alive until it is deleted explicitly, and deleting it
    // needs an env for whichever thread runs the destructor.
    if (JNIEnv* env = this->env()) env->DeleteGlobalRef(hostClass_);
}

// A JNIEnv belongs to one thread, so it is asked for on each call and never kept in a member. Null
// means no VM, an unsupported JNI version or a failed attach.
JNIEnv* JniHost::env() const {
    if (!vm_) return nullptr;
    JNIEnv* env = nullptr;
    jint state = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED || attach(vm_, &env) != JNI_OK) return nullptr;
    // Constructed the first time this thread gets here, so its destructor is registered only for
    // threads attached by the line above. Later calls on the thread find it attached and return
    // earlier.
    thread_local ThreadDetacher detacher;
    detacher.vm = vm_;
    return env;
}

jclass JniHost::hostClass(JNIEnv* env) {
    if (hostClass_) return hostClass_;
    jclass found = env->FindClass(className_.c_str());
    if (!found) {
        // FindClass leaves an exception pending when it fails, and most JNI functions must not be
        // called until it is cleared.
        env->ExceptionClear();
        return nullptr;
    }
    // The local reference from FindClass is valid only on this thread and in this native frame;
    // the global one can be kept in a member and used from other threads.
    hostClass_ = static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);
    return hostClass_;
}

// Collects the env, the class and the method id in that order, stopping at the first that fails.
// The id is set last and is what Method's bool conversion tests, so a Method that tests true has
// all three.
JniHost::Method JniHost::find(const char* name, const char* signature) {
    Method method;
    method.env = env();
    if (!method.env) return method;
    method.hostClass = hostClass(method.env);
    if (!method.hostClass) return method;
    method.id = method.env->GetStaticMethodID(method.hostClass, name, signature);
    if (!method.id) method.env->ExceptionClear();  // NoSuchMethodError: skip the call
    return method;
}

// Call it straight after the Java call: while an exception is pending, only a few JNI functions,
// such as DeleteLocalRef and the exception calls, are allowed.
bool JniHost::cleared(JNIEnv* env, const char* name) const {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    engine::log("JniHost: %s.%s threw; ignored", className_.c_str(), name);
    return true;
}

void JniHost::callVoid(const char* name) {
    Method method = find(name, "()V");
    if (!method) return;
    method.env->CallStaticVoidMethod(method.hostClass, method.id);
    cleared(method.env, name);
}

void JniHost::callWithText(const char* name, const std::string& text) {
    Method method = find(name, "(Ljava/lang/String;)V");
    if (!method) return;
    // A null argument means the string could not be created. The call is then skipped, but
    // cleared() below still runs to remove the exception that this left pending.
    jstring argument = jni::newJavaString(method.env, text);
    if (argument) {
        method.env->CallStaticVoidMethod(method.hostClass, method.id, argument);
        method.env->DeleteLocalRef(argument);
    }
    cleared(method.env, name);
}

bool JniHost::callBool(const char* name) {
    Method method = find(name, "()Z");
    if (!method) return false;
    jboolean answer = method.env->CallStaticBooleanMethod(method.hostClass, method.id);
    // cleared() stands first so that it runs whatever the answer was; after an exception the
    // returned value means nothing and the result is false.
    return !cleared(method.env, name) && answer == JNI_TRUE;
}

void JniHost::showInspiration(const std::string& posId) {
    callWithText("showInspiration", posId);
}
void JniHost::showBanner(const std::string& posId) {
    callWithText("showBanner", posId);
}
void JniHost::showInterstitial(const std::string& posId) {
    callWithText("showInterstitial", posId);
}
void JniHost::showTital(const std::string& posId) {
    callWithText("showTital", posId);
}

void JniHost::closeAd(int adType) {
    Method method = find("closeAd", "(I)V");
    if (!method) return;
    // The arguments pass through C varargs, so the type must match the "I" in the signature
    // exactly.
    method.env->CallStaticVoidMethod(method.hostClass, method.id, static_cast<jint>(adType));
    cleared(method.env, "closeAd");
}

bool JniHost::isHaveInspiration(const std::string& posId) {
    Method method = find("isHaveInspiration", "(Ljava/lang/String;)Z");
    if (!method) return false;
    jstring argument = jni::newJavaString(method.env, posId);
    if (!argument) {
        cleared(method.env, "isHaveInspiration");
        return false;
    }
    jboolean answer = method.env->CallStaticBooleanMethod(method.hostClass, method.id, argument);
    method.env->DeleteLocalRef(argument);
    return !cleared(method.env, "isHaveInspiration") && answer == JNI_TRUE;
}

void JniHost::ExitAD() {
    callVoid("ExitAD");
}
void JniHost::share() {
    callVoid("share");
}
void JniHost::sendEmail(const std::string& path) {
    callWithText("sendEmail", path);
}

std::string JniHost::getCaptureImgPath() {
    Method method = find("getCaptureImgPath", "()Ljava/lang/String;");
    if (!method) return {};
    auto path =
        static_cast<jstring>(method.env->CallStaticObjectMethod(method.hostClass, method.id));
    // The exception test comes before path is looked at. A Java null without an exception also
    // gives "".
    if (cleared(method.env, "getCaptureImgPath") || !path) return {};
    std::string text = jni::toUtf8(method.env, path);
    method.env->DeleteLocalRef(path);
    return text;
}

void JniHost::flushCameraEnviroment(const std::string& path) {
    callWithText("flushCameraEnviroment", path);
}

void JniHost::comment() {
    callVoid("comment");
}
bool JniHost::isShowRateEntery() {
    return callBool("isShowRateEntery");
}
bool JniHost::isShowAbout() {
    return callBool("isShowAbout");
}
void JniHost::showPrivacyPolicy() {
    callVoid("showPrivacyPolicy");
}

}  // namespace snack
