#include "platform/scene/Scene.h"

#include "platform/async/EventLoop.h"
#include "platform/scene/Widgets.h"
#include "platform/tween/Tweens.h"
#include "support/WindowTest.h"

namespace moonvale::test {
namespace {

struct Scenes : SceneTest {
    static Node Make(std::string_view resource, const Node& parent = Scene::interface()) {
        return Node::Instantiate(resource, parent);
    }
};

/// A red picture of 8 x 4 pixels.
const std::string RedPicture(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x08\x00\x00\x00\x04\x08\x02\x00"
    "\x00\x00\x3c\xaf\xe9\xa7\x00\x00\x00\x12\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x80\x15\x61\x17\x25\x4b\x02"
    "\x00\x5a\x5e\x1f\xe1\x1e\x42\x84\x28\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    75);

TEST_F(Scenes, APictureKeptEncodedIsDecodedElsewhereAndGoesWhenNobodyShowsIt) {
    const std::string& file = RedPicture;
    const auto encoded = Sprite::DecodeWhenNeeded(file, "cover");
    const auto decode = [&] {
        const auto decoding = encoded.DecodeAsync();
        EXPECT_FALSE(decoding.done()) << "decoded on the main thread";
        while (!decoding.done()) {
            EventLoop::WaitForOutsideWork();
            StepFrame();
        }
        return decoding.Result();
    };

    auto decoded = decode();
    EXPECT_EQ(decoded.height(), 4);
    EXPECT_NE(decoded, encoded);
    {
        const auto again = encoded.DecodeAsync();
        ASSERT_TRUE(again.done()) << "a copy that is still shown is decoded again";
        EXPECT_EQ(again.Result(), decoded);
    }

    decoded = {};
    EXPECT_EQ(decode().width(), 8);
    const auto plain = Sprite::Decode(file);
    EXPECT_EQ(plain.DecodeAsync().Result(), plain);
}

TEST_F(Scenes, PicturesThatAskForTheSamePixelsAtOnceShareOneDecodedCopy) {
    const auto encoded = Sprite::DecodeWhenNeeded(RedPicture, "background");
    const auto first = encoded.DecodeAsync();
    const auto second = encoded.DecodeAsync();
    ASSERT_FALSE(second.done());
    while (!first.done() || !second.done()) {
        EventLoop::WaitForOutsideWork();
        StepFrame();
    }
    EXPECT_EQ(first.Result().width(), 8);
    EXPECT_EQ(second.Result(), first.Result());
}

TEST_F(Scenes, PositionsAreCentredWithYUpAndFollowTheLayout) {
    const auto panel = Make("Dialog").Find("panel");
    panel.LayOutNow();
    panel.SetPosition({100, 200});
    EXPECT_EQ(panel.worldPosition(), (Vec2{100, 200}));
    window.Resize(375, 800);
    EXPECT_EQ(Scene::canvas().size(), (Vec2{750, 1600}));
    EXPECT_EQ(panel.worldPosition(), (Vec2{100, 200}));
    EXPECT_TRUE(Scene::Raycast({100, 200}).IsWithin(panel));
    panel.SetBlocksTaps(false);
    EXPECT_EQ(Scene::Raycast({100, 200}).name(), "shading");
}

TEST_F(Scenes, ADragScrollsAListInsteadOfTappingItsButton) {
    const ScrollView list(Make("ScrollList"));
    list.SetSize({700, 600});
    int taps = 0;
    std::vector<Subscription> listening;
    for (int row = 0; row < 20; ++row)
        listening.push_back(Button(Make("PrimaryButton", list.Find("content"))).clicked().Connect([&] { ++taps; }));
    Play("wait 0.1\ndrag 300 520 300 100\nwait 3");
    EXPECT_EQ(taps, 0);
    EXPECT_LT(list.normalizedPosition().y, 0.9f);
    Play("tap ScrollList/PrimaryButton#20\ntap ScrollList/PrimaryButton#20");
    list.SetInteractable(false);
    Play("tap ScrollList/PrimaryButton#1");
    EXPECT_EQ(taps, 2);
}

TEST_F(Scenes, AFingerTapsLikeTheMouse) {
    const Button button(Make("PrimaryButton"));
    button.LayOutNow();
    int taps = 0;
    const auto listening = button.clicked().Connect([&] { ++taps; });
    window.Touch(button.worldPosition());
    window.Step();
    EXPECT_EQ(taps, 1);
    window.Touch(button.worldPosition() - Vec2{0, 400});
    window.Step();
    EXPECT_EQ(taps, 1);
}

TEST_F(Scenes, AFieldTakesTyping) {
    const InputField field(Make("TextField"));
    std::string last;
    const auto listening = field.edited().Connect([&](const std::string& text) { last = text; });
    Play("tap TextField\ntype Zoë");
    EXPECT_EQ(last, "Zoë");
}

TEST_F(Scenes, ASequenceRunsItsPartsInOrderAndCompletesOnRequest) {
    const auto node = Make("Tile");
    std::string calls;
    const auto sequence = Sequence(node)
                              .Append(tween::Fade(node, 0, 1).SetEase(Ease::Linear))
                              .Join(tween::Scale(node, 2, 0.5f).SetDelay(0.5f))
                              .AppendCallback([&] { calls += 'a'; })
                              .AppendInterval(1)
                              .Append(tween::Fade(node, 1, 1))
                              .OnComplete([&] { calls += 'z'; });
    Wait(0.5);
    EXPECT_NEAR(node.alpha(), 0.5, 0.001);
    EXPECT_NEAR(node.scale().x, 1, 0.001);
    Wait(1);
    EXPECT_EQ(calls, "a");
    sequence.Complete();
    Wait(3);
    EXPECT_EQ(calls, "az");
    EXPECT_EQ(node.alpha(), 1);
    EXPECT_EQ(node.scale().x, 2);
}

TEST_F(Scenes, LoopsRunUntilTheirOwnerEnds) {
    const auto node = Make("Tile");
    int rounds = 0;
    tween::Rotate(node, 90, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Yoyo);
    const auto ended =
        Sequence(node).AppendInterval(0.5f).AppendCallback([&] { ++rounds; }).SetLoops(Tween::Forever).Ended();
    Wait(1.75);
    EXPECT_NEAR(node.rotation(), 22.5, 0.01);
    node.Destroy();
    Wait(2);
    EXPECT_EQ(rounds, 3);
    EXPECT_TRUE(ended.done());
    EXPECT_EQ(Tween::activeCount(), 0u);
}

}  // namespace
}  // namespace moonvale::test
