/*
 * Runs the translation component against an HTTP service in the same process, which picks its
 * answer by the text it is sent. The fixture binds a port, starts the listening thread and only
 * then places the component with that address. Await steps frames on the test's thread while the
 * service answers on its own.
 */
#include <httplib.h>

#include "foundation/texts/translate_utility.h"
#include "support/engine_test.h"

namespace {

/// A service on the loopback address that "translates" by naming the language before the text.
class TranslateTest : public EngineTest {
protected:
    TranslateTest() {
        service.Get("/", [](const auto&, auto& answer) { answer.set_content("{tkk:'4021.77',x:'1',}", "text/html"); });
        service.Get("/translate", [](const httplib::Request& request, httplib::Response& answer) {
            const std::string text = ReplaceAll(request.get_param_value("text"), "\"", "\\\"");
            // The body stays well formed here, so only the status tells of the failure; "babble"
            // is the reverse, a good status with an unreadable body.
            if (text == "refuse") answer.status = 503;
            const std::string body = Format(R"([[["{}:{}","source"]]])", request.get_param_value("to"), text);
            answer.set_content(text == "babble" ? "<html>" : body, "text/plain");
        });
        const std::string origin = Format("http://127.0.0.1:{}", service.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { service.listen_after_bind(); });
        Place(Format("- with: [TranslateUtility: {{pageAddress: '{0}', translateAddress: '{0}/translate'}}]", origin));
        // The component sends this greeting by itself, so waiting for it keeps it apart from the
        // requests of the tests.
        Await([this] { return log.Count("fr:你好我的朋友") == 1; });
    }
    ~TranslateTest() override {
        // Stopping makes listen_after_bind return; without it the join would wait for ever.
        service.stop();
        serving.join();
    }

    void Await(const std::function<bool()>& done) {
        for (int tries = 0; tries < 20'000 && !done(); ++tries) {
            player.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(done());
    }

    std::string Outcome(const std::string& text, const std::string& language = "en") {
        std::string outcome;
        // Appending, not assigning, lets a second callback or an error after a translation show in
        // the result.
        const auto translated = [&](const std::string& translation) { outcome += translation; };
        const TaskRun request =
            TranslateUtility::Instance->TranslateAsObservable(text, "zh-CN", language, translated).Start([&] {
                outcome += "error";
            });
        Await([&] { return !request.IsRunning(); });
        return outcome;
    }

    httplib::Server service;
    std::thread serving;
};

TEST_F(TranslateTest, AnyTextArrivesWholeAndAFailureIsNeverATranslation) {
    EXPECT_EQ(TranslateUtility::Instance->tkk, "4021.77");
    // These characters have a meaning in a query or in the quoted answer, so they arrive whole
    // only if both ends escape them.
    EXPECT_EQ(Outcome("1+1 &to=\"de\", #100%", "e&n"), "e&n:1+1 &to=\"de\", #100%");
    EXPECT_EQ(Outcome("refuse"), "error");
    EXPECT_EQ(Outcome("babble"), "error");
    for (const char* nowhere : {"http://127.0.0.1:1/translate", ""}) {
        TranslateUtility::Instance->translateAddress = nowhere;
        EXPECT_EQ(Outcome("你好"), "error");
    }
}

}  // namespace
