package com.quill.snackcafe;

import android.app.AlertDialog;
import android.content.ActivityNotFoundException;
import android.content.Context;
import android.content.Intent;
import android.content.SharedPreferences;
import android.content.pm.ActivityInfo;
import android.media.MediaScannerConnection;
import android.net.Uri;
import android.os.Bundle;
import android.os.Environment;
import android.util.Log;

import androidx.core.content.FileProvider;

import org.libsdl.app.SDLActivity;

import java.io.File;
import java.text.SimpleDateFormat;
import java.util.Date;
import java.util.Locale;

/**
 * The game's host activity. SDL's activity loads the libraries and runs the game (SDL_main in
 * libmain.so) on its own thread; the game calls the static methods below from that thread over
 * JNI, by name and signature (Classes/bridge/android/JniHost.cpp), and expects each one to
 * return at once, so whatever touches the screen is posted to the UI thread. The native methods
 * are exported by Classes/bridge/android/JniCallbacks.cpp; they queue their work for the game's
 * thread, so they may be called from any thread.
 *
 * There is no ad network in this build: no rewarded video is ever ready, and banners,
 * interstitials and the other placements are only logged.
 */
public class AppActivity extends SDLActivity {
    private static final String TAG = "SnackCafe";
    private static final String PREFERENCES = "host";
    private static final String PRIVACY_SHOWN = "privacy_notice_shown";

    /** The running activity; null before onCreate and from onDestroy on. */
    private static volatile AppActivity instance;
    /** The last photo handed to the gallery: what share() sends. */
    private static volatile String lastPhoto;

    // UI thread only.
    private boolean storePageOpen;
    private AlertDialog exitDialog;

    // ------------------------------------------------------------------ activity

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        instance = this;
    }

    @Override
    protected void onResume() {
        super.onResume();
        // Back from the store page that comment() opened: the player has had the chance to rate.
        if (storePageOpen) {
            storePageOpen = false;
            onRateGameCallBack();
        }
    }

    @Override
    protected void onDestroy() {
        if (instance == this) instance = null;
        super.onDestroy();
    }

    @Override
    protected String[] getLibraries() {
        // In load order; the game (SDL_main and the JNI callbacks) is last.
        return new String[] {"SDL2", "SDL2_image", "SDL2_ttf", "SDL2_mixer", "main"};
    }

    @Override
    public void setOrientationBis(int w, int h, boolean resizable, String hint) {
        // The game is landscape only, whatever size and flags its window has.
        setRequestedOrientation(ActivityInfo.SCREEN_ORIENTATION_SENSOR_LANDSCAPE);
    }

    /**
     * SDL passes the back key on to the game (SDLK_AC_BACK), which asks for the exit dialog
     * through ExitAD() where it wants one; the activity never closes by itself.
     */
    @Override
    @SuppressWarnings("deprecation")
    public void onBackPressed() {}

    // ------------------------------------------------------------------ game to host: ads

    public static void showInspiration(String posId) {
        Log.i(TAG, "showInspiration(" + posId + "): no rewarded videos in this build");
    }

    public static void showBanner(String posId) {
        Log.d(TAG, "showBanner(" + posId + "): no banners in this build");
    }

    public static void showInterstitial(String posId) {
        Log.d(TAG, "showInterstitial(" + posId + "): no interstitials in this build");
    }

    public static void showTital(String posId) {
        Log.d(TAG, "showTital(" + posId + "): nothing to show in this build");
    }

    public static void closeAd(int adType) {
        Log.d(TAG, "closeAd(" + adType + ")");
    }

    public static boolean isHaveInspiration(String posId) {
        return false;
    }

    // ------------------------------------------------------------------ game to host: the rest

    /** Asks whether to leave; leaving finishes the activity, and SDL ends the game with it. */
    public static void ExitAD() {
        onUiThread("ExitAD", activity -> {
            if (activity.exitDialog != null && activity.exitDialog.isShowing()) return;
            activity.exitDialog = new AlertDialog.Builder(activity)
                    .setMessage(R.string.exit_message)
                    .setPositiveButton(R.string.exit_leave, (dialog, which) -> activity.finish())
                    .setNegativeButton(R.string.exit_stay, null)
                    .show();
        });
    }

    /** Shares the last saved photo (or, without one, a link to the store page). */
    public static void share() {
        onUiThread("share", activity -> {
            Intent send = new Intent(Intent.ACTION_SEND);
            send.putExtra(Intent.EXTRA_TEXT,
                    activity.getString(R.string.share_text, activity.storeWebPage()));
            Uri photo = activity.photoUri(lastPhoto);
            if (photo != null) {
                send.setType(imageType(lastPhoto));
                send.putExtra(Intent.EXTRA_STREAM, photo);
                send.addFlags(Intent.FLAG_GRANT_READ_URI_PERMISSION);
            } else {
                send.setType("text/plain");
            }
            activity.startChooser(send, R.string.share_title);
        });
    }

    /** Opens an e-mail with the photo at the path attached. */
    public static void sendEmail(String path) {
        onUiThread("sendEmail", activity -> {
            Intent mail = new Intent(Intent.ACTION_SEND);
            mail.setType("message/rfc822");
            mail.putExtra(Intent.EXTRA_SUBJECT, activity.getString(R.string.email_subject));
            mail.putExtra(Intent.EXTRA_TEXT,
                    activity.getString(R.string.share_text, activity.storeWebPage()));
            Uri photo = activity.photoUri(path);
            if (photo != null) {
                mail.putExtra(Intent.EXTRA_STREAM, photo);
                mail.addFlags(Intent.FLAG_GRANT_READ_URI_PERMISSION);
            }
            activity.startChooser(mail, R.string.email_title);
        });
    }

    /**
     * A new file in the app's pictures folder, "SnackCafe-20240131-184502.jpg" (then "-2",
     * "-3"...); "" when there is no activity or the folder cannot be made. Answered on the
     * calling thread, since the game waits for it.
     */
    public static String getCaptureImgPath() {
        AppActivity activity = instance;
        if (activity == null) return "";
        File folder = activity.getExternalFilesDir(Environment.DIRECTORY_PICTURES);
        if (folder == null) folder = new File(activity.getFilesDir(), Environment.DIRECTORY_PICTURES);
        if (!folder.isDirectory() && !folder.mkdirs()) {
            Log.w(TAG, "getCaptureImgPath: cannot create " + folder);
            return "";
        }
        String base = "SnackCafe-"
                + new SimpleDateFormat("yyyyMMdd-HHmmss", Locale.US).format(new Date());
        File file = new File(folder, base + ".jpg");
        for (int n = 2; file.exists(); ++n) file = new File(folder, base + "-" + n + ".jpg");
        return file.getAbsolutePath();
    }

    /** Tells the media scanner about the saved photo, and remembers it for share(). */
    public static void flushCameraEnviroment(String path) {
        AppActivity activity = instance;
        if (activity == null || path == null || path.isEmpty()) return;
        lastPhoto = path;
        MediaScannerConnection.scanFile(activity.getApplicationContext(), new String[] {path},
                new String[] {imageType(path)},
                (scanned, uri) -> Log.i(TAG, "flushCameraEnviroment: " + scanned + " -> " + uri));
    }

    /** Opens the game's store page; on coming back the game hears onRateGameCallBack. */
    public static void comment() {
        onUiThread("comment", activity -> {
            String id = activity.getPackageName();
            activity.storePageOpen = activity.open(Uri.parse("market://details?id=" + id))
                    || activity.open(Uri.parse(activity.storeWebPage()));
        });
    }

    public static boolean isShowRateEntery() {
        return true;
    }

    /** The about panel is the game's own. */
    public static boolean isShowAbout() {
        return true;
    }

    /** Shows the privacy notice once, on the first start. */
    public static void showPrivacyPolicy() {
        onUiThread("showPrivacyPolicy", activity -> {
            SharedPreferences preferences =
                    activity.getSharedPreferences(PREFERENCES, Context.MODE_PRIVATE);
            if (preferences.getBoolean(PRIVACY_SHOWN, false)) return;
            new AlertDialog.Builder(activity)
                    .setTitle(R.string.privacy_title)
                    .setMessage(R.string.privacy_message)
                    .setPositiveButton(R.string.privacy_ok, null)
                    .show();
            preferences.edit().putBoolean(PRIVACY_SHOWN, true).apply();
        });
    }

    // ------------------------------------------------------------------ host to game

    /** An analytics event number; the game accepts it and does nothing with it. */
    public static native void sendEvent(int eventId);

    /** The player has rated the game: the game posts "ENotify_RateGame_Reward". */
    public static native void onRateGameCallBack();

    /** A rewarded video was watched: "ENotify_IncentiveAd_Reward" with the placement. */
    public static native void onAdClickedReward(String posId);

    /** The banner changed: "ENotify_Banner_Fresh" with the value. */
    public static native void onTouchBannerCallBack(int value);

    // ------------------------------------------------------------------ helpers

    private interface UiAction {
        void run(AppActivity activity);
    }

    /** Runs the action on the UI thread, while the activity is there. */
    private static void onUiThread(String name, UiAction action) {
        AppActivity activity = instance;
        if (activity == null) {
            Log.w(TAG, name + ": no activity");
            return;
        }
        activity.runOnUiThread(() -> {
            if (activity.isFinishing()) return;
            try {
                action.run(activity);
            } catch (RuntimeException e) {
                Log.w(TAG, name + " failed", e);
            }
        });
    }

    private String storeWebPage() {
        return "https://play.google.com/store/apps/details?id=" + getPackageName();
    }

    private boolean open(Uri page) {
        try {
            startActivity(new Intent(Intent.ACTION_VIEW, page));
            return true;
        } catch (ActivityNotFoundException e) {
            return false;
        }
    }

    private void startChooser(Intent intent, int titleId) {
        try {
            startActivity(Intent.createChooser(intent, getString(titleId)));
        } catch (ActivityNotFoundException e) {
            Log.w(TAG, "no app for " + intent.getType());
        }
    }

    /** A content:// URI for a photo in the pictures folder; null when there is none. */
    private Uri photoUri(String path) {
        if (path == null || path.isEmpty() || !new File(path).isFile()) return null;
        try {
            return FileProvider.getUriForFile(this, getPackageName() + ".photos", new File(path));
        } catch (IllegalArgumentException e) {
            Log.w(TAG, path + " is outside the pictures folder");
            return null;
        }
    }

    private static String imageType(String path) {
        String lower = path == null ? "" : path.toLowerCase(Locale.ROOT);
        return lower.endsWith(".jpg") || lower.endsWith(".jpeg") ? "image/jpeg" : "image/png";
    }
}
