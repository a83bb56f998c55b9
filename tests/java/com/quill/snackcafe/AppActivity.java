package com.quill.snackcafe;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

/**
 * Test stand-in for the game's host activity: the same package, class name, static methods and
 * native callbacks as the real one. It records each call instead of showing ads, answers queries
 * with fixed values, and can fire the native callbacks as the ad and rating services would.
 */
public final class AppActivity {
    static {
        // As on the device, where the activity loads the game library. Here the game is linked
        // into the test executable, which announces itself as the built-in library "main".
        System.loadLibrary("main");
    }

    /** The photo path handed to the game: "Café 写真/snack_🍩.png" under the pictures folder. */
    public static final String CAPTURE_PATH =
            "/storage/emulated/0/Pictures/Caf\u00e9 \u5199\u771f/snack_\ud83c\udf69.png";
    /** The only placement with a rewarded video ready. */
    public static final String READY_VIDEO = "video_ready";

    private static final List<String> calls = new ArrayList<>();

    private AppActivity() {}

    private static synchronized void record(String call) {
        calls.add(call);
    }

    /** The calls since the previous take, one "method(argument)" per line, as UTF-8 bytes. */
    public static synchronized byte[] takeCalls() {
        String joined = String.join("\n", calls);
        calls.clear();
        return joined.getBytes(StandardCharsets.UTF_8);
    }

    public static void showInspiration(String posId) {
        record("showInspiration(" + posId + ")");
    }

    public static void showBanner(String posId) {
        record("showBanner(" + posId + ")");
    }

    public static void showInterstitial(String posId) {
        record("showInterstitial(" + posId + ")");
    }

    public static void showTital(String posId) {
        record("showTital(" + posId + ")");
    }

    public static void closeAd(int adType) {
        record("closeAd(" + adType + ")");
    }

    public static boolean isHaveInspiration(String posId) {
        record("isHaveInspiration(" + posId + ")");
        return READY_VIDEO.equals(posId);
    }

    public static void ExitAD() {
        record("ExitAD()");
    }

    public static void share() {
        record("share()");
    }

    public static void sendEmail(String path) {
        record("sendEmail(" + path + ")");
    }

    public static String getCaptureImgPath() {
        record("getCaptureImgPath()");
        return CAPTURE_PATH;
    }

    public static void flushCameraEnviroment(String path) {
        record("flushCameraEnviroment(" + path + ")");
    }

    public static void comment() {
        record("comment()");
    }

    public static boolean isShowRateEntery() {
        record("isShowRateEntery()");
        return true;
    }

    public static boolean isShowAbout() {
        record("isShowAbout()");
        return false;
    }

    public static void showPrivacyPolicy() {
        record("showPrivacyPolicy()");
    }

    public static native void sendEvent(int eventId);

    public static native void onRateGameCallBack();

    public static native void onAdClickedReward(String posId);

    public static native void onTouchBannerCallBack(int value);

    /** Every native callback once, on the calling thread. */
    public static void fireCallbacks(String posId, int banner) {
        sendEvent(7);
        onRateGameCallBack();
        onAdClickedReward(posId);
        onTouchBannerCallBack(banner);
    }

    /** The same from a thread of its own, as an ad service reports back; waits for it. */
    public static void fireCallbacksFromWorker(String posId, int banner)
            throws InterruptedException {
        Thread worker = new Thread(() -> fireCallbacks(posId, banner), "ad-service");
        worker.start();
        worker.join();
    }
}
