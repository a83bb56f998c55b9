// The host bridge over JNI against a real JVM and the Java stand-in of the host activity
// (tests/java). Built into bridge_jni_tests by cmake/Jni.cmake, where a JVM can be created once
// per process; in game_tests this file is empty.
#ifdef SNACK_JNI_TESTS

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <any>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "bridge/HostActivity.h"
#include "bridge/android/JniHost.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/NotificationCenter.h"

// The stand-in loads the library "main" as the device's activity does; this makes the test
// executable that library, so the JVM looks the native callbacks up in it by their names.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_main(JavaVM*, void*) {
    // JNI calls a hook with the library name in it, JNI_OnLoad_L, for a library linked into the
    // executable, and requires it to return at least version 1.8. A lower number would make the
    // JVM refuse the library.
    return JNI_VERSION_1_8;
}

// The JVM handles SIGSEGV itself and never frees some of its start-up allocations. These are the
// sanitizer settings of the CTest entry (cmake/Jni.cmake), for runs of this binary by hand.
extern "C" const char* __asan_default_options() {
    // The first two settings leave SIGSEGV to the JVM, which uses it in normal running; the last
    // one turns off the leak report.
    return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0";
}

namespace {

using snack::HostActivity;
using snack::JniHost;

// What the JVM printed (checked JNI reports misuse as warnings); each test expects none.
std::string& jvmOutput() {
    // A local static is built on first use, so the string exists whenever the JVM first prints,
    // even during its creation.
    static std::string output;
    return output;
}

jint JNICALL captureJvmOutput(FILE* stream, const char* format, va_list args) {
    char line[1024];
    // The arguments can be walked only once, so the text is formatted into line and that copy is
    // both stored and echoed. Output beyond 1023 characters is cut, while the returned length is
    // still the full one, as vfprintf would report.
    int length = std::vsnprintf(line, sizeof line, format, args);
    jvmOutput() += line;
    std::fputs(line, stream);
    return length;
}

// One JVM for the whole process (a second one cannot be created), never destroyed.
JavaVM* sharedJvm() {
    // The static's initialiser runs once and its result is kept, null included. After a failed
    // start no second attempt is made, and each test stops at "no JVM" in SetUp.
    static JavaVM* vm = [] {
        // The options array points into this string, so it has to stay alive until
        // JNI_CreateJavaVM returns.
        std::string classPath = std::string("-Djava.class.path=") + SNACK_JAVA_CLASSES;
        JavaVMOption options[] = {
            {classPath.data(), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("-Xrs"), nullptr},  // leave SIGINT and SIGTERM to the test
            {const_cast<char*>("-Xmx64m"), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureJvmOutput)},
        };
        // JNI_FALSE means unrecognised options are not ignored: a misspelt one makes the creation
        // fail instead of quietly dropping, say, the JNI checks.
        JavaVMInitArgs args{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
            return static_cast<JavaVM*>(nullptr);
        }
        return created;
    }();
    return vm;
}

// Shares the one JVM between tests and gives each an empty start: no captured output, no queued
// callbacks and no recorded calls. TearDown then fails a test that left an exception pending or
// made the JVM print something.
class BridgeJni : public ::testing::Test {
protected:
    void SetUp() override {
        vm_ = sharedJvm();
        ASSERT_NE(vm_, nullptr) << "no JVM";
        // GetEnv succeeds only on a thread attached to the JVM. The thread that created it is
        // attached, so the tests have to run on that same one.
        ASSERT_EQ(vm_->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_8), JNI_OK);
        jvmOutput().clear();
        engine::MainThreadQueue::instance().drain();
        (void)takeCalls("com/quill/snackcafe/AppActivity");
    }

    void TearDown() override {
        engine::NotificationCenter::instance().removeAllObservers(this);
        // Checked first and cleared afterwards, as an exception left pending would upset the JNI
        // calls of the next test.
        EXPECT_FALSE(env_->ExceptionCheck()) << "an exception was left pending";
        env_->ExceptionClear();
        EXPECT_EQ(jvmOutput(), "") << "the JVM reported JNI misuse";
    }

    // The calls the given stand-in recorded since the previous take, one per element.
    std::vector<std::string> takeCalls(const char* className) {
        jclass host = env_->FindClass(className);
        // Failures come back as a marker element, so the caller's comparison fails with a readable
        // reason. The Java exception stays pending for TearDown to report.
        if (!host) return {"<no class>"};
        jmethodID take = env_->GetStaticMethodID(host, "takeCalls", "()[B");
        auto bytes = static_cast<jbyteArray>(env_->CallStaticObjectMethod(host, take));
        if (env_->ExceptionCheck() || !bytes) return {"<takeCalls failed>"};
        std::string joined(static_cast<size_t>(env_->GetArrayLength(bytes)), '\0');
        env_->GetByteArrayRegion(bytes, 0, static_cast<jsize>(joined.size()),
                                 reinterpret_cast<jbyte*>(joined.data()));
        env_->DeleteLocalRef(bytes);
        env_->DeleteLocalRef(host);
        std::vector<std::string> calls;
        // Calls are separated by newlines: "a\nb" has size 3, gives "a" from 0 and "b" from 2,
        // then start becomes 4 and the loop ends. An empty text gives no calls at all, not one
        // empty call; the <= keeps an empty last element after a trailing newline.
        for (size_t start = 0; !joined.empty() && start <= joined.size();) {
            size_t end = joined.find('\n', start);
            if (end == std::string::npos) end = joined.size();
            calls.push_back(joined.substr(start, end - start));
            start = end + 1;
        }
        return calls;
    }

    // Runs AppActivity.fireCallbacks or fireCallbacksFromWorker.
    void fire(const char* method, const std::u16string& posId, int banner) {
        jclass host = env_->FindClass("com/quill/snackcafe/AppActivity");
        // A failed ASSERT leaves only this method, which is why it returns void. The test that
        // called it carries on and fails again at its own checks.
        ASSERT_NE(host, nullptr);
        jmethodID id = env_->GetStaticMethodID(host, method, "(Ljava/lang/String;I)V");
        ASSERT_NE(id, nullptr);
        // NewString takes UTF-16 units and a count, so a character beyond the basic plane goes in
        // as its surrogate pair. NewStringUTF would expect modified UTF-8.
        jstring text = env_->NewString(reinterpret_cast<const jchar*>(posId.data()),
                                       static_cast<jsize>(posId.size()));
        ASSERT_NE(text, nullptr);
        env_->CallStaticVoidMethod(host, id, text, static_cast<jint>(banner));
        ASSERT_FALSE(env_->ExceptionCheck()) << method << " threw";
        env_->DeleteLocalRef(text);
        env_->DeleteLocalRef(host);
    }

    // Each notification the host callbacks post, as "name" or "name:object", with the thread.
    struct Delivery {
        std::string text;
        std::thread::id thread;
    };
    void observeHostNotifications() {
        auto& center = engine::NotificationCenter::instance();
        center.addObserver(this, HostActivity::kRateGameReward, [this](const std::any& object) {
            deliveries_.push_back({object.has_value() ? "rate:unexpected object" : "rate",
                                   std::this_thread::get_id()});
        });
        center.addObserver(this, HostActivity::kIncentiveAdReward, [this](const std::any& object) {
            // Given a pointer, any_cast returns null on a wrong type instead of throwing, so a
            // wrong payload shows up as text in the comparison.
            const auto* posId = std::any_cast<std::string>(&object);
            deliveries_.push_back({"reward:" + (posId ? *posId : std::string("<not a string>")),
                                   std::this_thread::get_id()});
        });
        center.addObserver(this, HostActivity::kBannerFresh, [this](const std::any& object) {
            const auto* value = std::any_cast<int>(&object);
            deliveries_.push_back({"banner:" + (value ? std::to_string(*value) : "<not an int>"),
                                   std::this_thread::get_id()});
        });
    }

    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
    std::vector<Delivery> deliveries_;
};

TEST_F(BridgeJni, EveryHostMethodIsCalledByItsNameAndSignature) {
    JniHost host(vm_);
    // The path mixes 1-, 2-, 3- and 4-byte UTF-8 sequences, so a conversion that handles only some
    // lengths changes the recorded argument.
    const std::string photo = "/sdcard/Pictures/SnackCafé/写真 🍩.png";
    host.showInspiration("video_menu");
    host.showBanner("banner_main");
    host.showInterstitial("interstitial_loading");
    host.showTital("tital_result");
    host.closeAd(2);
    (void)host.isHaveInspiration("video_menu");
    host.ExitAD();
    host.share();
    host.sendEmail(photo);
    (void)host.getCaptureImgPath();
    host.flushCameraEnviroment(photo);
    host.comment();
    (void)host.isShowRateEntery();
    (void)host.isShowAbout();
    host.showPrivacyPolicy();

    // Order counts as well as content, and methods whose result was dropped above must still have
    // reached the host.
    std::vector<std::string> expected = {
        "showInspiration(video_menu)",
        "showBanner(banner_main)",
        "showInterstitial(interstitial_loading)",
        "showTital(tital_result)",
        "closeAd(2)",
        "isHaveInspiration(video_menu)",
        "ExitAD()",
        "share()",
        "sendEmail(" + photo + ")",
        "getCaptureImgPath()",
        "flushCameraEnviroment(" + photo + ")",
        "comment()",
        "isShowRateEntery()",
        "isShowAbout()",
        "showPrivacyPolicy()",
    };
    EXPECT_EQ(takeCalls("com/quill/snackcafe/AppActivity"), expected);
}

TEST_F(BridgeJni, AnswersComeBackFromTheHost) {
    JniHost host(vm_);
    EXPECT_TRUE(host.isHaveInspiration("video_ready"));
    EXPECT_FALSE(host.isHaveInspiration("video_none"));
    EXPECT_TRUE(host.isShowRateEntery());
    EXPECT_FALSE(host.isShowAbout());
    // UTF-8, not JNI's modified UTF-8: the doughnut is one 4-byte sequence.
    EXPECT_EQ(host.getCaptureImgPath(), "/storage/emulated/0/Pictures/Café 写真/snack_🍩.png");
}

TEST_F(BridgeJni, ACallFromAThreadOfItsOwnAttachesAndDetachesIt) {
    JniHost host(vm_);
    jclass threadClass = env_->FindClass("java/lang/Thread");
    jmethodID activeCount = env_->GetStaticMethodID(threadClass, "activeCount", "()I");
    // activeCount covers the live threads of the caller's group, which attached native threads
    // join by default. A worker that ended without detaching would still be counted, so equal
    // numbers before and after show that it was detached.
    jint before = env_->CallStaticIntMethod(threadClass, activeCount);
    ASSERT_FALSE(env_->ExceptionCheck());

    bool answered = false;
    std::thread worker([&] {
        host.share();
        answered = host.isShowRateEntery();
    });
    worker.join();

    // Written by the worker and read after join(), so the two accesses cannot overlap.
    EXPECT_TRUE(answered);
    EXPECT_EQ(takeCalls("com/quill/snackcafe/AppActivity"),
              (std::vector<std::string>{"share()", "isShowRateEntery()"}));
    EXPECT_EQ(env_->CallStaticIntMethod(threadClass, activeCount), before);
    ASSERT_FALSE(env_->ExceptionCheck());
    env_->DeleteLocalRef(threadClass);
}

TEST_F(BridgeJni, MissingOrMismatchedMethodsAreSkipped) {
    JniHost host(vm_, "snacktest/BareActivity");
    host.showInspiration("video_menu");
    host.showBanner("banner_main");  // the host has showBanner(int) only
    host.closeAd(2);
    host.ExitAD();
    host.sendEmail("/tmp/photo.png");
    EXPECT_FALSE(host.isHaveInspiration("video_ready"));
    EXPECT_EQ(host.getCaptureImgPath(), "");  // the host's one returns int
    EXPECT_FALSE(host.isShowRateEntery());    // throws
    EXPECT_TRUE(host.isShowAbout());
    // The exception thrown by isShowRateEntery has to be cleared inside the bridge, or isShowAbout
    // could not have been called after it.
    EXPECT_FALSE(env_->ExceptionCheck());
    // Only the two methods with a matching name and signature were entered. The throwing one is
    // listed because it records itself before it throws.
    EXPECT_EQ(takeCalls("snacktest/BareActivity"),
              (std::vector<std::string>{"isShowRateEntery()", "isShowAbout()"}));
}

TEST_F(BridgeJni, AMissingHostClassMakesEveryCallDoNothing) {
    JniHost host(vm_, "no/such/HostActivity");
    host.showBanner("banner_main");
    host.share();
    EXPECT_FALSE(host.isHaveInspiration("video_ready"));
    EXPECT_FALSE(host.isShowAbout());
    EXPECT_EQ(host.getCaptureImgPath(), "");
    // A failed class lookup raises a Java exception; it must not be left behind for the caller.
    EXPECT_FALSE(env_->ExceptionCheck());
}

TEST_F(BridgeJni, CallbacksAreExportedUnderTheHostClassNames) {
    // The JVM finds a native method by a name made of "Java_", the package and class with
    // underscores for dots, and the method name. Renaming the class, package or method on one side
    // breaks the link.
    for (const char* name : {"Java_com_quill_snackcafe_AppActivity_sendEvent",
                             "Java_com_quill_snackcafe_AppActivity_onRateGameCallBack",
                             "Java_com_quill_snackcafe_AppActivity_onAdClickedReward",
                             "Java_com_quill_snackcafe_AppActivity_onTouchBannerCallBack"}) {
        // dlsym sees only exported symbols, so a function that is compiled in but hidden fails
        // here too.
        EXPECT_NE(dlsym(RTLD_DEFAULT, name), nullptr) << name;
    }
}

TEST_F(BridgeJni, CallbacksFromJavaArriveAsNotificationsOnTheMainThread) {
    struct Case {
        const char* fire;  // a method of the stand-in that calls every callback
        std::u16string posId;
        int banner;
        std::string reward;
    };
    // The second row fires from a Java worker thread and covers harder values: a two-byte é, a
    // doughnut that is a surrogate pair in UTF-16, and a negative int.
    const Case cases[] = {
        {"fireCallbacks", u"video_menu", 3, "reward:video_menu"},
        {"fireCallbacksFromWorker", u"video_caf\u00e9_\U0001F369", -1, "reward:video_café_🍩"},
    };
    // Registered once, outside the loop; doing it for each case would risk counting the second
    // case's notifications twice.
    observeHostNotifications();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fire);
        deliveries_.clear();
        fire(c.fire, c.posId, c.banner);
        EXPECT_TRUE(deliveries_.empty()) << "delivered before the main thread drained the queue";

        engine::MainThreadQueue::instance().drain();

        ASSERT_EQ(deliveries_.size(), 3u);
        EXPECT_EQ(deliveries_[0].text, "rate");
        EXPECT_EQ(deliveries_[1].text, c.reward);
        EXPECT_EQ(deliveries_[2].text, "banner:" + std::to_string(c.banner));
        for (const auto& delivery : deliveries_) {
            // This must hold for the worker case too: the thread that drains delivers, not the one
            // that called back.
            EXPECT_EQ(delivery.thread, std::this_thread::get_id());
        }
    }
}

}  // namespace

#endif  // SNACK_JNI_TESTS
