#pragma once
#include "modules/frame/StoryFrame.h"
#include "platform/core/runtime/Runtime.h"

#include <initializer_list>
#include <memory>

namespace modules::rec_00 {

// The title page's logic: the story frame with the page's movie on the
// capsule, the intro, the title picture, the welcome comment (said once per
// run of the program), then the wait, where the book opens chapter 1 and
// the mascot says the welcome again. Made with `create`.
class CapsuleAlgo : public StoryFrame {
public:
    explicit CapsuleAlgo(std::shared_ptr<engine::Engine> engine);

    void labelATTENTE_INTRO();
    void initAnim();
    void label_00();
    void afficheSwf();
    void labelATTENTE();
    void go1();
    // Back at the wait: the book and the mascot armed again.
    void moduleChangeFailed() override;

    // Whether a title page of this run (the runtime's session) has started
    // the welcome comment.
    static bool commentPlayed(platform::Runtime& runtime);

protected:
    void offerHooks() override;
    // The first label, then the intro holder gets "A_REC00" and stands still.
    void begin() override;

private:
    // The clip at that path under the main clip; raises GameEngineError
    // naming the movie and the path when the movie lacks it.
    platform::MovieClipPtr pathOf(std::initializer_list<const char*> names) const;
    // A button of the wait (the book, the mascot), armed anew.
    void armButton(const platform::MovieClipPtr& clip, engine::ClipHandler onPress);
    void pressMascot(const platform::Record& e);
    // The book's noise, then chapter 1; the book takes no more presses.
    void pressBook(const platform::Record& e);
    void playWelcome();
    void nextLabel();
    void nextLabelLogged();
};

} // namespace modules::rec_00
