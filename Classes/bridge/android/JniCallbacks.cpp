// The native methods of the Java host activity (com.quill.snackcafe.AppActivity), exported under
// JNI's naming so that the JVM finds them in the game library by name. Each one only hands over
// to HostActivity, which queues the work for the game's main thread.
#include <jni.h>

#include "bridge/HostActivity.h"
#include "bridge/android/JniStrings.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_quill_snackcafe_AppActivity_sendEvent(JNIEnv*, jclass,
                                                                      jint eventId) {
    snack::HostActivity::sendEvent(eventId);
}

JNIEXPORT void JNICALL Java_com_quill_snackcafe_AppActivity_onRateGameCallBack(JNIEnv*, jclass) {
    snack::HostActivity::onRateGameCallBack();
}

JNIEXPORT void JNICALL Java_com_quill_snackcafe_AppActivity_onAdClickedReward(JNIEnv* env, jclass,
                                                                              jstring posId) {
    snack::HostActivity::onAdClickedReward(snack::jni::toUtf8(env, posId));
}

JNIEXPORT void JNICALL Java_com_quill_snackcafe_AppActivity_onTouchBannerCallBack(JNIEnv*, jclass,
                                                                                  jint value) {
    snack::HostActivity::onTouchBannerCallBack(value);
}

}  // extern "C"
