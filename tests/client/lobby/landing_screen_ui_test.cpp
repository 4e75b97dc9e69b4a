/*
 * Follows the spectator's landing screen while it looks for a live event, with a scripted server
 * giving the answers. A search asks the server, shows the answer in a label and either ends or
 * asks again after a delay; the search button spins and cannot be pressed meanwhile. The button
 * spins too while initial content is still loading.
 */
#include "client/lobby/spectator/landing_screen_ui.h"

#include "tests/support/client_test.h"
#include "tests/support/initial_content.h"

namespace tandor::test {
namespace {

constexpr const char* ACTIVE_EVENT = "/get-active-live-event";

Ref<LandingScreenUI> CreateLanding() {
    const Ref<Object> holder = Object::Create("Spectator");
    // The holder stays inactive until the layout is complete, so that the screen does not wake up
    // with its widgets still missing.
    holder->SetActive(false);
    const Ref<LandingScreenUI> landing = holder->AddChild("LandingScreenUI")->Add<LandingScreenUI>();
    BuildLayout(*landing);
    holder->SetActive(true);
    // A short delay between questions, so that the repeated search below runs quickly.
    landing->timeToCallAPIAgain = 0.5f;
    return landing;
}

class LandingView : public BackendTest {
protected:
    LandingView() : landing(CreateLanding()) {}

    bool Searching() const { return landing->SearchForMatchButton->loading; }
    std::string Answer() const { return landing->apiResponseText->Text(); }

    Ref<LandingScreenUI> landing;
};

TEST_F(LandingView, TheSearchButtonSpinsUntilAnAnswerEndsTheSearch) {
    server.On(ACTIVE_EVENT, {.status = 500});
    landing->Search();
    EXPECT_TRUE(Searching());
    EXPECT_FALSE(landing->SearchForMatchButton->Interactable());
    // A server error ends the search with some text in the label instead of leaving the button
    // spinning.
    StepUntil([&] { return !Searching(); }, "the search to end");
    EXPECT_FALSE(Answer().empty());
    EXPECT_TRUE(landing->SearchForMatchButton->Interactable());

    // An event that has not begun is asked for again, with the label cleared while the question is out.
    server.On(ACTIVE_EVENT, {R"({"errorCode":7})"})
        .On(ACTIVE_EVENT, {.fault = ScriptedReply::Fault::Hold})
        .On(ACTIVE_EVENT, {R"({"errorCode":134,"description":"No live event today"})"});
    // Code 7 gives the waiting text and another question, the held reply keeps that question open
    // long enough to see the cleared label, and code 134 ends the search with its description.
    // With the failed first search that makes 1 + 3 = 4 requests.
    landing->Search();
    StepUntil([&] { return Answer() == LandingScreenUI::WAITING_TEXT; }, "the waiting text");
    StepUntil([&] { return server.Requests(ACTIVE_EVENT).size() == 3; }, "the third question");
    EXPECT_EQ(Answer(), "");
    EXPECT_TRUE(Searching());
    server.ReleaseHeldReplies();
    StepUntil([&] { return server.Requests(ACTIVE_EVENT).size() == 4 && !Searching(); }, "the fourth question");
    EXPECT_EQ(Answer(), "No live event today");
}

TEST_F(LandingView, TheSearchButtonSpinsUntilTheInitialContentIsIn) {
    const Ref<InitialContent> content = Object::Create("Content")->Add<InitialContent>();
    // The fixture's own screen was made when no content object existed, so a new one is created
    // now that loading is under way.
    landing = CreateLanding();
    EXPECT_TRUE(Searching());
    content->Finish();
    EXPECT_FALSE(Searching());
}

}  // namespace
}  // namespace tandor::test
