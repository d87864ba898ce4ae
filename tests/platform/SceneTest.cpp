/*
 * Drives the scene through a test window: pictures decoded off the main thread, templates compiled
 * ahead, layout, input and tweens. Time moves only as the tests step frames, wait or play a
 * script, so results of outside work are awaited in loops that also step frames. Png builds
 * pictures of a chosen size and colour, which lets a test tell from a copy's dimensions which
 * decoding it was given.
 */
#include "platform/scene/Scene.h"

#include <array>

#include "platform/async/EventLoop.h"
#include "platform/scene/Widgets.h"
#include "platform/scene/items/Picture.h"
#include "platform/tween/Tweens.h"
#include "support/WindowTest.h"

namespace moonvale::test {
namespace {

/// A PNG of one colour, its pixels stored without compression.
std::string Png(uint32_t width, uint32_t height, uint32_t rgb) {
    // The CRC-32 that PNG puts after each chunk, worked out bit by bit, lowest bit first. The
    // shift binds tighter than the exclusive or, so the sum is shifted before the polynomial is
    // mixed in.
    const auto crc = [](std::string_view bytes) {
        uint32_t sum = ~0U;
        for (const unsigned char byte : bytes) {
            sum ^= byte;
            for (int bit = 0; bit < 8; ++bit)
                sum = sum >> 1 ^ (sum & 1 ? 0xedb88320U : 0);
        }
        return ~sum;
    };
    const auto number = [](uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // The length counts the data alone, while the checksum covers the type and the data. The type
    // is taken by value because the data is appended to it.
    const auto chunk = [&](std::string type, const std::string& data) {
        type += data;
        return number(static_cast<uint32_t>(data.size())) + type + number(crc(type));
    };
    // Each row starts with a filter byte, 0 for unfiltered, so a row takes 1 + 3 * width bytes.
    std::string row(1, '\0');
    for (uint32_t x = 0; x < width; ++x)
        row += {static_cast<char>(rgb >> 16), static_cast<char>(rgb >> 8), static_cast<char>(rgb)};
    std::string pixels;
    for (uint32_t y = 0; y < height; ++y)
        pixels += row;
    std::string deflated = "\x78\x01";
    // A stored block has a 16-bit length and so holds 65535 bytes at most. A picture of 400 x 200
    // has 200 * 1201 = 240200 bytes and takes four blocks, the last of 43595.
    for (std::size_t at = 0; at < pixels.size(); at += 65535) {
        const auto part = std::string_view(pixels).substr(at, 65535);
        const auto size = static_cast<uint16_t>(part.size());
        // Only the last block carries the final flag, at which a decoder stops.
        deflated += at + part.size() == pixels.size() ? '\1' : '\0';
        // The block's length is written low byte first, followed by its complement, unlike PNG's
        // own numbers, which go high byte first.
        deflated += {static_cast<char>(size), static_cast<char>(size >> 8), static_cast<char>(~size),
                     static_cast<char>(~size >> 8)};
        deflated += part;
    }
    // Adler-32 over the bytes before they were packed, which ends the zlib stream, high byte
    // first.
    uint32_t low = 1, high = 0;
    for (const unsigned char byte : pixels) {
        low = (low + byte) % 65521;
        high = (high + low) % 65521;
    }
    deflated += number(high << 16 | low);
    // The explicit lengths matter: the header's five bytes end in zeros, at which a plain literal
    // would be cut short. They say 8 bits a channel, RGB, with no interlacing.
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           chunk("IHDR", number(width) + number(height) + std::string("\x08\x02\0\0\0", 5)) + chunk("IDAT", deflated) +
           chunk("IEND", "");
}

struct Scenes : SceneTest {
    // The default parent is looked up anew at each call, so it belongs to the scene of the test
    // that is running.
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
        // This handle lives in a block of its own, so that it is gone before the copy is released
        // below and cannot keep it alive.
        const auto again = encoded.DecodeAsync();
        ASSERT_TRUE(again.done()) << "a copy that is still shown is decoded again";
        EXPECT_EQ(again.Result(), decoded);
    }

    // With the last handle gone the copy must go too: decode() expects that its request is not
    // answered at once.
    decoded = {};
    EXPECT_EQ(decode().width(), 8);
    // A sprite that was decoded from the start has nothing to wait for and answers with itself.
    const auto plain = Sprite::Decode(file);
    EXPECT_EQ(plain.DecodeAsync().Result(), plain);
}

TEST_F(Scenes, PicturesThatAskForTheSamePixelsAtOnceShareOneDecodedCopy) {
    const auto encoded = Sprite::DecodeWhenNeeded(Png(400, 200, 0x00ff00), "background");
    const auto first = encoded.DecodeAsync(100, 50);
    const auto same = encoded.DecodeAsync(100, 50);
    const auto larger = encoded.DecodeAsync();
    // Both small requests are made before a frame is stepped, so the second meets the first still
    // under way.
    ASSERT_FALSE(same.done());
    while (!first.done() || !same.done() || !larger.done()) {
        EventLoop::WaitForOutsideWork();
        StepFrame();
    }
    EXPECT_EQ(first.Result().width(), 100);
    EXPECT_EQ(same.Result(), first.Result());
    EXPECT_EQ(larger.Result().width(), 400) << "a smaller copy under way does not do for a larger one";
}

TEST_F(Scenes, APictureShownSmallerThanItIsIsDecodedAtTheSizeItIsShown) {
    const auto encoded = Sprite::DecodeWhenNeeded(Png(400, 200, 0x0000ff), "cover");
    const Image picture(Make("StagePicture"));
    picture.SetPosition({0, 0});
    const auto drawnAt = [&](Vec2 size) {
        picture.SetSize(size);
        picture.SetSprite(encoded);
        for (int frame = 0; frame < 3; ++frame) {
            EventLoop::WaitForOutsideWork();
            StepFrame();
            window.Draw();
        }
        // The copy that the picture holds is what a decoding at its size is given at once.
        const auto decoding = picture.DecodeAsDrawn(encoded);
        // A size of 0 by 0 stands for a picture that holds no fitting copy, which fails the
        // comparisons below.
        return decoding.done() ? std::pair(decoding.Result().width(), decoding.Result().height()) : std::pair(0, 0);
    };

    EXPECT_EQ(drawnAt({100, 50}), std::pair(100, 50));
    EXPECT_EQ(drawnAt({300, 150}), std::pair(300, 150)) << "grown, it is decoded again";
    // To cover 200 x 200, a picture of 400 x 200 needs its full height, and so its full width.
    EXPECT_EQ(drawnAt({200, 200}), std::pair(400, 200)) << "covering the item, the picture is never larger than it is";
    EXPECT_EQ(window.PixelAt({}), Color::Rgb(0x0000ff));
}

// A picture cut to its shape, as a cover with round corners is, is painted beside its decoding when it is decoded as
// drawn, so that the frame it arrives in only shows it; one whose look has changed meanwhile is painted anew.
TEST_F(Scenes, APictureDecodedAsDrawnIsCutToItsShapeOffTheMainThread) {
    const auto encoded = Sprite::DecodeWhenNeeded(Png(400, 200, 0x0000ff), "cover");
    const Image picture(Make("StagePicture"));
    picture.SetPosition({0, 0});
    picture.SetSize({200, 100});
    // Inside its top left corner when that is rounded by 20 units, and cut away when by 40.
    const Vec2 nearCorner{8, -8};
    // Drawn before a sprite is set, to learn the colour that shows where the corner is cut away.
    window.Draw();
    const Color empty = window.PixelAt(nearCorner);
    const auto shown = [&](float decodedWith, float shownWith) {
        picture.SetSprite({});
        picture.Set("radius", decodedWith);
        const auto decoding = picture.DecodeAsDrawn(encoded);
        while (!decoding.done()) {
            EventLoop::WaitForOutsideWork();
            StepFrame();
        }
        picture.Set("radius", shownWith);
        // Counted from after the decoding and the change of radius, so that only painting caused
        // by showing the picture is seen.
        const int painted = Picture::paintedOnMainThread();
        picture.SetSprite(encoded);
        StepFrame();
        window.Draw();
        return std::pair(Picture::paintedOnMainThread() - painted, window.PixelAt(nearCorner));
    };

    // The point lies about 17 units from the centre of a corner of radius 20, so inside it, but
    // about 45 from that of a corner of radius 40, so outside.
    EXPECT_EQ(shown(20, 20), std::pair(0, Color::Rgb(0x0000ff)));
    EXPECT_EQ(shown(20, 40), std::pair(1, empty)) << "rounded further since it was decoded";
}

// Templates compiled ahead, while the game waits for its answers, are built as any other, whether their compilation has
// finished or is still under way; one that does not exist still says so when it is built.
TEST_F(Scenes, TemplatesCompiledAheadAreBuiltAsAnyOther) {
    const std::array<std::string_view, 3> ahead{"Label", "UICommonMessagePanel", "NoSuchTemplate"};
    Node::Preload(ahead);
    // Built right after the request, without a frame in between, while the panel below gets half a
    // second first.
    const Text underway(Make("Label"));
    Wait(0.5);
    const Node finished = Make("UICommonMessagePanel");
    EXPECT_EQ(finished.name(), "UICommonMessagePanel");
    EXPECT_TRUE(finished.TryFind("message"));
    underway.SetText("Moonvale");
    EXPECT_GT(underway.size().x, 50);
    EXPECT_THROW(Make("NoSuchTemplate"), MissingObject);
}

TEST_F(Scenes, PositionsAreCentredWithYUpAndFollowTheLayout) {
    const auto panel = Make("Dialog").Find("panel");
    panel.LayOutNow();
    panel.SetPosition({100, 200});
    EXPECT_EQ(panel.worldPosition(), (Vec2{100, 200}));
    // The canvas stays 750 units wide, so a window of 375 x 800 doubles to 750 x 1600. Positions
    // count from the centre and do not move.
    window.Resize(375, 800);
    EXPECT_EQ(Scene::canvas().size(), (Vec2{750, 1600}));
    EXPECT_EQ(panel.worldPosition(), (Vec2{100, 200}));
    EXPECT_TRUE(Scene::Raycast({100, 200}).IsWithin(panel));
    // A panel that lets taps through uncovers the shading behind it.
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
    // Both taps on the row count, and the one made after the list is disabled does not, which
    // leaves two.
    Play("tap ScrollList/PrimaryButton#20\ntap ScrollList/PrimaryButton#20");
    list.SetInteractable(false);
    Play("tap ScrollList/PrimaryButton#1");
    EXPECT_EQ(taps, 2);
}

TEST_F(Scenes, AFingerTapsLikeTheMouse) {
    const Button button(Make("PrimaryButton"));
    // The button's position is needed before a frame has laid it out.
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
    // The fade runs from 0 to 1 s and the joined scaling, after its delay, from 0.5 to 1 s. The
    // callback comes at 1 s, the pause lasts until 2 s and the fade back until 3 s. At 0.5 s the
    // alpha is therefore halfway and the scale still 1.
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
    // Called at 1.5 s, within the pause: it jumps to the end values and calls 'z' once, without a
    // second 'a', and the wait afterwards adds nothing.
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
    // At 1.75 s the rotation is three quarters through its way back, 90 * 0.25 = 22.5, and the
    // callback has run at 0.5, 1 and 1.5 s.
    Wait(1.75);
    EXPECT_NEAR(node.rotation(), 22.5, 0.01);
    // Destroying the node ends both endless tweens. Were the sequence still running, the next two
    // seconds would add four rounds.
    node.Destroy();
    Wait(2);
    EXPECT_EQ(rounds, 3);
    EXPECT_TRUE(ended.done());
    EXPECT_EQ(Tween::activeCount(), 0u);
}

}  // namespace
}  // namespace moonvale::test
