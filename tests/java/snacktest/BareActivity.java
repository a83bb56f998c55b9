package snacktest;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

/**
 * An older host activity: most host methods are missing, two have the wrong signature and one
 * throws. The bridge must skip what it cannot call and never leave an exception pending.
 */
public final class BareActivity {
    private static final List<String> calls = new ArrayList<>();

    private BareActivity() {}

    private static synchronized void record(String call) {
        calls.add(call);
    }

    public static synchronized byte[] takeCalls() {
        String joined = String.join("\n", calls);
        calls.clear();
        return joined.getBytes(StandardCharsets.UTF_8);
    }

    public static boolean isShowAbout() {
        record("isShowAbout()");
        return true;
    }

    /** Wrong signature: the bridge asks for (Ljava/lang/String;)V. */
    public static void showBanner(int posId) {
        record("showBanner(" + posId + ")");
    }

    /** Wrong signature: the bridge asks for ()Ljava/lang/String;. */
    public static int getCaptureImgPath() {
        record("getCaptureImgPath()");
        return 1;
    }

    public static boolean isShowRateEntery() {
        record("isShowRateEntery()");
        throw new IllegalStateException("rating service not ready");
    }
}
